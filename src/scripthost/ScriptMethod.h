#pragma once

#include "base/Any.h"
#include "scripthost/runtime/MonoFwd.h"

namespace Zeph {

namespace Interop {
class Domain;
}

class ScriptObject;

/// A method of script code that has been looked up. Any thread may invoke it.
class ScriptMethod final : public AnyObject {
public:
    /// What a method must be like, beside its name. What is left unset does not matter.
    struct Filter {
        std::optional<int> ParameterCount;
        std::optional<bool> IsPublic;
        std::optional<bool> IsStatic;
    };

    /// `method` is what instances of `type` run under its name.
    ScriptMethod(Interop::Domain& domain, MonoClass* type, MonoMethod* method);

    /// The first match in `type` or else in its nearest base that has one; null if none. Needs a Scope.
    static std::shared_ptr<ScriptMethod> Find(
        Interop::Domain& domain, MonoClass* type, StringArg name, const Filter& filter);

    /// `instance` is null for a static method. A script exception, and arguments that do not fit, throw an Error.
    Any Invoke(const ScriptObject* instance, std::span<const Any> arguments = {}) const;

    /// Whether the root class of all objects declares it.
    bool IsOfRootClass() const;

    String ToString() const override { return _name; }
    String TypeName() const override { return "MethodInfo"; }

private:
    bool CanCallDirectly(MonoObject* target, MonoObject* const* arguments, size_t count) const;

    std::shared_ptr<Interop::Domain> _domain;
    MonoMethod* _method;
    String _name;
    /// The class on whose instances it can be called without reflection, or null.
    MonoClass* _directClass = nullptr;
    std::vector<MonoClass*> _parameters;
};

} // namespace Zeph
