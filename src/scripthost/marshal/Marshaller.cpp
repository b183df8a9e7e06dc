#include "scripthost/marshal/Marshaller.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph::Interop {

Marshaller::Marshaller(Domain& domain, const Engine::TypeInfo& type)
    : _domain(domain), _type(type), _class(domain.GetMarshallers().ManagedClass(type)),
      _values(type.Kind == Engine::TypeKind::Named ? Engine::Registry::Global().Get(*type.Id).Values : type.Values)
{
}

MonoObject* Marshaller::Box(const void* native) const
{
    MonoObject* object = mono_class_is_valuetype(_class) ? NewObject(_class) : nullptr;
    ToManaged(native, object ? mono_object_unbox(object) : &object);
    return object;
}

void Marshaller::Unbox(MonoObject* boxed, void* native) const
{
    if (boxed && !mono_object_isinst(boxed, _class)) {
        throw InvalidCastError(
            "Cannot convert " + FullNameOf(mono_object_get_class(boxed)) + " to " + FullNameOf(_class) + ".");
    }
    if (!mono_class_is_valuetype(_class))
        return ToNative(&boxed, native);
    if (!boxed)
        throw NullReferenceError("Cannot convert null to " + FullNameOf(_class) + ".");
    ToNative(mono_object_unbox(boxed), native);
}

void Marshaller::Overwrite(const void* managed, void* native) const
{
    if (_values.Destroy)
        _values.Destroy(native);
    _values.Construct(native);
    ToNative(managed, native);
}

const Marshaller& Marshaller::Part(size_t index) const
{
    return _domain.GetMarshallers().Of(*_type.Arguments[index]);
}

} // namespace Zeph::Interop
