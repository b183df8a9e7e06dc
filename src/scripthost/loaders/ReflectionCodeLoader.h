#pragma once

#include "scripthost/loaders/AssemblyCodeLoader.h"

namespace Zeph {

/// Loads the script assembly into the runtime's own domain, where it is compiled and stays for good. So a process can
/// make only one.
class ReflectionCodeLoader final : public AssemblyCodeLoader {
public:
    ReflectionCodeLoader();

protected:
    Target GetTarget() const override;
    std::vector<ScriptMethod::Filter> StaticMethods(int paramCount) const override;

private:
    MonoImage* _asm = nullptr;
};

} // namespace Zeph
