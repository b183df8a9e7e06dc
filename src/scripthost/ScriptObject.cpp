/*
 * Answers questions about one script object by asking Mono for its class and leaving calls and
 * conversions to its domain. Each instance method here enters a Scope on the handle's domain
 * before it reads the raw object pointer, and the pointer is used only while that scope lives. The
 * scope throws once the domain is dropped, except in ToString and Equals, which take the nothrow
 * form and fall back to an answer of their own.
 */
#include "scripthost/ScriptObject.h"

#include "base/Error.h"
#include "scripthost/ScriptMethod.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph {

using namespace Interop;

const ScriptObject& ScriptObject::From(const Any& value)
{
    const AnyObject* object = value.Object();
    // ScriptObject is final, so comparing the exact type misses no subclass, and it makes the
    // static_cast below valid.
    if (object && typeid(*object) == typeid(ScriptObject))
        return static_cast<const ScriptObject&>(*object);
    if (value.IsNull())
        throw NullReferenceError("The script object is null.");
    throw InvalidCastError(value.TypeName() + " is not a script object.");
}

String ScriptObject::TypeFullName() const
{
    const Scope scope(_handle.GetDomain());
    return FullNameOf(mono_object_get_class(_handle.Get()));
}

String ScriptObject::ForeignBaseName() const
{
    const Scope scope(_handle.GetDomain());
    MonoClass* own = mono_object_get_class(_handle.Get());
    const auto isForeign = [&](MonoClass* type) { return mono_class_get_image(type) != mono_class_get_image(own); };

    // Climbs to the first base from another image. With Boss : Enemy : Behaviour, where only
    // Behaviour is foreign, it stops at Behaviour.
    MonoClass* base = own;
    while (base && !isForeign(base))
        base = mono_class_get_parent(base);
    // Every class reaches System.Object in the end, so that base tells nothing and the interfaces
    // are tried instead.
    if (base && base != mono_get_object_class())
        return FullNameOf(base);

    // Covers the script's own classes only, the most derived first, and stops before `base`. If no
    // interface is foreign either, the result is empty.
    for (MonoClass* type = own; type != base; type = mono_class_get_parent(type)) {
        void* position = nullptr;
        while (MonoClass* interface = mono_class_get_interfaces(type, &position)) {
            if (isForeign(interface))
                return FullNameOf(interface);
        }
    }
    return {};
}

std::shared_ptr<ScriptMethod> ScriptObject::FindMethod(StringArg name, int parameterCount) const
{
    const Scope scope(_handle.GetDomain());
    return ScriptMethod::Find(
        _handle.GetDomain(), mono_object_get_class(_handle.Get()), name, {.ParameterCount = parameterCount});
}

bool ScriptObject::Is(const Engine::TypeInfo& type) const
{
    const Scope scope(_handle.GetDomain());
    return mono_object_isinst(_handle.Get(), _handle.GetDomain().GetMarshallers().Of(type).Class()) != nullptr;
}

String ScriptObject::ToString() const
{
    const Scope scope(_handle.GetDomain(), std::nothrow);
    return scope ? String(ViewOf(_handle.GetDomain().CallHelper("TextOf", {_handle.Get()}))) : String();
}

String ScriptObject::TypeName() const
{
    const Scope scope(_handle.GetDomain());
    return mono_class_get_name(mono_object_get_class(_handle.Get()));
}

bool ScriptObject::Equals(const AnyObject& other) const
{
    Domain& domain = _handle.GetDomain();
    const auto* script = dynamic_cast<const ScriptObject*>(&other);
    const Scope scope(domain, std::nothrow);
    // Without a live domain, or against an object that is not a script object, only identity
    // counts.
    if (!script || !scope)
        return this == &other;
    return Unboxed<bool>(domain.CallHelper("AreEqual", {_handle.Get(), script->_handle.GetIn(domain)}));
}

void ScriptObject::ConvertTo(const Engine::TypeInfo& type, void* value) const
{
    const Scope scope(_handle.GetDomain());
    _handle.GetDomain().GetMarshallers().Of(type).Unbox(_handle.Get(), value);
}

} // namespace Zeph
