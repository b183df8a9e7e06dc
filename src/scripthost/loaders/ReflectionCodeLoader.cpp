/*
 * Loads the script assembly into the host domain and keeps its image for later lookups. A second
 * loader finds the name already loaded and throws.
 */
#include "scripthost/loaders/ReflectionCodeLoader.h"

#include "base/Error.h"
#include "resources/paths/FileStrategy.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/loaders/DllLoader.h"

namespace Zeph {

ReflectionCodeLoader::ReflectionCodeLoader()
{
    ScriptDomain& host = ScriptDomain::Host();
    const String name = FileStrategy::HotFixDll();
    if (host.FindAssembly(name))
        throw InvalidOperationError("The script assembly " + name + " is already loaded.");
    host.LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
    _asm = host.Assembly();
    if (!_asm)
        throw Error("Can't find assembly: " + name);
}

AssemblyCodeLoader::Target ReflectionCodeLoader::GetTarget() const
{
    return {ScriptDomain::Host().Core(), _asm};
}

std::vector<ScriptMethod::Filter> ReflectionCodeLoader::StaticMethods(int) const
{
    // Public methods are listed before the others, and the number of arguments plays no part in
    // the choice.
    return {{.IsPublic = true, .IsStatic = true}, {.IsPublic = false, .IsStatic = true}};
}

} // namespace Zeph
