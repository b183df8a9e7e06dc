#pragma once

#include "scripthost/loaders/AssemblyCodeLoader.h"

namespace Zeph {

class ScriptDomain;

/// Runs the script assembly in the interpreter. Methods are found by name and number of parameters, public or not.
class ILRCodeLoader final : public AssemblyCodeLoader {
public:
    /// The domain that all interpreted loaders share. Setting it to null drops the domain, after which every call
    /// into it throws; the next loader then builds a new one from the assembly's current bytes.
    static std::shared_ptr<ScriptDomain>& AppDomain;

    /// Loads the assembly unless AppDomain is set. A failure leaves AppDomain null.
    ILRCodeLoader();

    Any CreateInstance(const String& type) override;
    void Invoke(const Any& instance, const String& method, Arguments methodParams = {}) override;

protected:
    Target GetTarget() const override;
    ScriptMethod::Filter InstanceMethods(int paramCount) const override;
    std::vector<ScriptMethod::Filter> StaticMethods(int paramCount) const override;
    bool UsesPrivateConstructors() const override { return true; }
};

} // namespace Zeph
