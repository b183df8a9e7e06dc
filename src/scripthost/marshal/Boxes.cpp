/*
 * Converts between script objects and Any in both directions. Simple values are copied out of
 * their boxes, while other script objects travel inside a ScriptObject and come back as themselves
 * in their own domain. Native values are boxed by the marshaller of their type.
 */
#include "scripthost/marshal/Boxes.h"

#include "engine/reflect/Boxing.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <mono/metadata/metadata.h>

namespace Zeph::Interop {
namespace {

MonoObject* FromObject(Domain& domain, const Any::ObjectPointer& object)
{
    // A script object goes back as it is, without a second wrapping.
    if (const auto* script = dynamic_cast<const ScriptObject*>(object.get()))
        return script->GetHandle().GetIn(domain);
    if (const auto* box = dynamic_cast<const Engine::NativeBox*>(object.get()))
        return domain.GetMarshallers().Of(box->Type()).Box(box->Value());
    return domain.GetMarshallers().Of(*Engine::TypeOf<Any::ObjectPointer>).Box(&object);
}

} // namespace

Any ToAny(Domain& domain, MonoObject* object)
{
    if (!object)
        return {};
    switch (TypeCodeOf(mono_object_get_class(object))) {
    case MONO_TYPE_BOOLEAN:
        return Unboxed<bool>(object);
    case MONO_TYPE_CHAR:
        return Unboxed<char16_t>(object);
    case MONO_TYPE_I4:
        return Unboxed<int32_t>(object);
    case MONO_TYPE_U4:
        return Unboxed<uint32_t>(object);
    case MONO_TYPE_I8:
        return Unboxed<int64_t>(object);
    case MONO_TYPE_U8:
        return Unboxed<uint64_t>(object);
    case MONO_TYPE_R4:
        return Unboxed<float>(object);
    case MONO_TYPE_R8:
        return Unboxed<double>(object);
    case MONO_TYPE_STRING:
        return String(ViewOf(object));
    // A boxed byte, for one, has no case above and stays a ScriptObject, so FromAny later returns
    // the same object.
    default:
        return Any(std::make_shared<ScriptObject>(domain, object));
    }
}

MonoObject* FromAny(Domain& domain, const Any& value)
{
    // The type held by the variant picks the branch: null gives null, an object needs a look at
    // its dynamic type, and a plain value is boxed from its address.
    const auto convert = [&]<class T>(const T& held) -> MonoObject* {
        if constexpr (std::is_null_pointer_v<T>)
            return nullptr;
        else if constexpr (std::is_same_v<T, Any::ObjectPointer>)
            return FromObject(domain, held);
        else
            return domain.GetMarshallers().Of(*Engine::TypeOf<T>).Box(&held);
    };
    return std::visit(convert, value.Value());
}

} // namespace Zeph::Interop
