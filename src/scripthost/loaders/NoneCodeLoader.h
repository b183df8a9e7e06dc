#pragma once

#include "scripthost/loaders/AssemblyCodeLoader.h"

namespace Zeph {

/// Uses the script assembly that the program has already loaded with `ScriptDomain::Host().LoadAssembly`.
class NoneCodeLoader final : public AssemblyCodeLoader {
public:
    NoneCodeLoader();

protected:
    Target GetTarget() const override;

private:
    MonoImage* _asm;
};

} // namespace Zeph
