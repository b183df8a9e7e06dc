/*
 * Binds to the script assembly that the host domain has already loaded under the name from
 * FileStrategy, and throws when there is none.
 */
#include "scripthost/loaders/NoneCodeLoader.h"

#include "base/Error.h"
#include "resources/paths/FileStrategy.h"
#include "scripthost/ScriptDomain.h"

namespace Zeph {

NoneCodeLoader::NoneCodeLoader() : _asm(ScriptDomain::Host().FindAssembly(FileStrategy::HotFixDll()))
{
    if (!_asm)
        throw Error("Can't find assembly: " + FileStrategy::HotFixDll());
}

AssemblyCodeLoader::Target NoneCodeLoader::GetTarget() const
{
    return {ScriptDomain::Host().Core(), _asm};
}

} // namespace Zeph
