#pragma once

#include "engine/reflect/Boxing.h"
#include "scripthost/runtime/Domain.h"

namespace Zeph {

class ScriptMethod;

/// An object of script code, kept alive for native code. Any thread may use it. Once its domain is dropped its text
/// is empty and every other use throws an invalid-operation error.
class ScriptObject final : public Engine::Convertible {
public:
    /// Needs a Scope.
    ScriptObject(Interop::Domain& domain, MonoObject* object) : _handle(domain, object) {}

    /// The script object in `value`. Throws a null-reference error for null and an invalid-cast error for the rest.
    static const ScriptObject& From(const Any& value);

    const Interop::Handle& GetHandle() const { return _handle; }
    bool IsDropped() const { return _handle.GetDomain().IsDropped(); }

    String TypeFullName() const;
    /// The full name of the nearest base class, or else of the first interface, that is not the script's own.
    String ForeignBaseName() const;

    /// The method of that name and number of parameters, whether public or not, inherited or not. Null if none.
    std::shared_ptr<ScriptMethod> FindMethod(StringArg name, int parameterCount) const;

    /// Whether it can be had as a native value of that type.
    bool Is(const Engine::TypeInfo& type) const;

    String ToString() const override;
    String TypeName() const override;
    bool Equals(const AnyObject& other) const override;
    void ConvertTo(const Engine::TypeInfo& type, void* value) const override;

private:
    Interop::Handle _handle;
};

} // namespace Zeph
