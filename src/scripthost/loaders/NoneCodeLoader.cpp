#include "scripthost/loaders/NoneCodeLoader.h"

#include "base/Error.h"
#include "scripthost/ScriptDomain.h"

namespace Zeph {

NoneCodeLoader::NoneCodeLoader() : _asm(ScriptDomain::Host().FindAssembly("__Scripts"))
{
    if (!_asm)
        throw Error(String("Can't find assembly: ") + "__Scripts");
}

AssemblyCodeLoader::Target NoneCodeLoader::GetTarget() const
{
    return {ScriptDomain::Host().Core(), _asm};
}

} // namespace Zeph
