#pragma once

#include "scripthost/ScriptMethod.h"
#include "scripthost/loaders/ICodeLoader.h"

namespace Zeph {

/// What the three loaders have in common: all of them call into one assembly of one domain.
class AssemblyCodeLoader : public ICodeLoader {
public:
    Any CreateInstance(const String& type) override;
    void Invoke(const Any& instance, const String& method, Arguments methodParams = {}) override;
    Any GetMethod(const Any& instance, const String& method, int paramCount) override;
    void InvokeCached(const Any& instance, const Any& method, Arguments methodParams = {}) override;
    void InvokeStaticMethod(const String& className, const String& funcName) override;
    void InvokeStaticMethodWithParam(const String& className, const String& funcName, Arguments methodParams) override;
    Any GetType(const String& name) override;

    /// The assembly's class of that full name, or null. Needs a Scope.
    static MonoClass* FindClass(MonoImage* assembly, const String& name);

protected:
    struct Target {
        Interop::Domain& Domain;
        MonoImage* Assembly;
    };

    virtual Target GetTarget() const = 0;
    /// Which methods of an instance count. By default the public ones, whatever their parameters.
    virtual ScriptMethod::Filter InstanceMethods(int paramCount) const;
    /// Which methods of a class a static call tries, in order. By default the public ones.
    virtual std::vector<ScriptMethod::Filter> StaticMethods(int paramCount) const;
    virtual bool UsesPrivateConstructors() const { return false; }

private:
    std::shared_ptr<ScriptMethod> FindMethod(const Any& instance, const String& name, int paramCount) const;
};

} // namespace Zeph
