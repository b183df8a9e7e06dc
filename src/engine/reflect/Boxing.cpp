/*
 * Copies values out of an Any into native storage whose type is known only at run time.
 * `UnboxInto` deals with Any targets, null and optionals first, then lets a `Convertible` object
 * such as `NativeBox` fill the target itself, and otherwise copies the held value on an exact type
 * match.
 */
#include "engine/reflect/Boxing.h"

#include "base/Error.h"
#include "engine/object/Object.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {
namespace {

[[noreturn]] void ThrowMismatch(const String& from, const TypeInfo& to)
{
    throw InvalidCastError("Cannot convert " + from + " to " + NativeName(*to.Id) + ".");
}

void UnboxNull(const TypeInfo& type, void* value)
{
    // Kinds that match no branch leave the value as its default construction made it. The last
    // test depends on the order of `TypeKind`: what is declared before `String` rejects null.
    if (type.Kind == TypeKind::List)
        type.As<ListOperations>().SetNull(value);
    else if (type.Kind == TypeKind::Dictionary)
        type.As<MapOperations>().SetNull(value);
    else if (type.Kind < TypeKind::String || type.Kind == TypeKind::Named || type.Kind == TypeKind::Tuple)
        throw NullReferenceError("Cannot convert null to " + NativeName(*type.Id) + ".");
}

} // namespace

NativeBox::NativeBox(const TypeInfo& type, std::shared_ptr<const void> value) : _type(type), _value(std::move(value)) {}

void NativeBox::ConvertTo(const TypeInfo& type, void* value) const
{
    if (*type.Id == *_type.Id)
        return Registry::Global().LifetimeOf(type).Assign(value, Value());
    if (type.Kind != TypeKind::Ref || _type.Kind != TypeKind::Ref)
        ThrowMismatch(TypeName(), type);

    // Tests the class of the object itself, not the one the handle declares, so a handle to a base
    // converts to a handle to a derived class when the object is one. A null object skips the test
    // and is set as null.
    Object* object = _type.As<RefOperations>().Get(Value());
    const Registry& registry = Registry::Global();
    if (object && !registry.ClassOf(*object).IsA(registry.Get(*type.Arguments[0]->Id)))
        ThrowMismatch(TypeName(), type);
    type.As<RefOperations>().Set(value, object);
}

String NativeBox::ToString() const
{
    return TypeName();
}

String NativeBox::TypeName() const
{
    // A handle is named after the class it points to.
    const bool isHandle = _type.Kind == TypeKind::Ref || _type.Kind == TypeKind::Shared;
    const std::type_info& id = isHandle ? *_type.Arguments[0]->Id : *_type.Id;
    const ClassInfo* info = Registry::Global().Find(id);
    return info ? info->Name : NativeName(id);
}

void UnboxInto(const Any& boxed, const TypeInfo& type, void* value)
{
    // Must precede the null test, because an Any target takes null as it is.
    if (type.Kind == TypeKind::Any) {
        *static_cast<Any*>(value) = boxed;
        return;
    }
    if (boxed.IsNull())
        return UnboxNull(type, value);
    // Null has already returned, so the optional is given a value here and the recursion fills it.
    if (type.Kind == TypeKind::Optional)
        return UnboxInto(boxed, *type.Arguments[0], type.As<OptionalOperations>().Emplace(value));
    if (const auto* convertible = dynamic_cast<const Convertible*>(boxed.Object()))
        return convertible->ConvertTo(type, value);

    const auto assign = [&]<class T>(const T& held) {
        if (typeid(T) != *type.Id)
            ThrowMismatch(boxed.TypeName(), type);
        *static_cast<T*>(value) = held;
    };
    std::visit(assign, boxed.Value());
}

} // namespace Zeph::Engine
