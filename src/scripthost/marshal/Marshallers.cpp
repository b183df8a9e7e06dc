#include "scripthost/marshal/Marshallers.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/interface/CallTable.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <mono/metadata/loader.h>

namespace Zeph::Interop {
namespace {

/// In the order of TypeKind.
constexpr MonoClass* (*BuiltInClasses[])() = {mono_get_void_class, mono_get_boolean_class, mono_get_char_class,
    mono_get_sbyte_class, mono_get_byte_class, mono_get_int16_class, mono_get_uint16_class, mono_get_int32_class,
    mono_get_uint32_class, mono_get_int64_class, mono_get_uint64_class, mono_get_single_class, mono_get_double_class,
    mono_get_string_class, mono_get_string_class, mono_get_object_class};

MonoClass* DelegateClass(Domain& domain, const TypeInfo& type)
{
    const std::string wrap = "Wrap" + std::to_string(CallTable::Global().SlotOf(type));
    MonoMethod* method = mono_class_get_method_from_name(domain.InteropClass("NativeFunction"), wrap.c_str(), 0);
    return mono_class_from_mono_type(mono_signature_get_return_type(mono_method_signature(method)));
}

} // namespace

const Marshaller& Marshallers::Of(const TypeInfo& type)
{
    const std::scoped_lock lock(_mutex);
    if (const auto found = _marshallers.find(&type); found != _marshallers.end())
        return *found->second;
    Marshaller& made = *_marshallers.emplace(&type, Make(type)).first->second;
    made.Link();
    return made;
}

std::unique_ptr<Marshaller> Marshallers::Make(const TypeInfo& type)
{
    switch (type.Kind) {
    case TypeKind::Any:
    case TypeKind::Ref:
    case TypeKind::Shared:
        return MakeObjectMarshaller(_domain, type);
    case TypeKind::Vector:
    case TypeKind::List:
        return MakeSequenceMarshaller(_domain, type);
    case TypeKind::Map:
    case TypeKind::Dictionary:
        return MakeMapMarshaller(_domain, type);
    case TypeKind::Delegate:
        return MakeDelegateMarshaller(_domain, type);
    default:
        return MakeValueMarshaller(_domain, type);
    }
}

MonoClass* Marshallers::ManagedClass(const TypeInfo& type)
{
    const ManagedTypes& types = CallTable::Global().Types();
    switch (type.Kind) {
    case TypeKind::Named:
    case TypeKind::Pointer:
    case TypeKind::Ref:
    case TypeKind::Shared:
        return ManagedClass(types.ClassOf(type));
    case TypeKind::Optional:
        return types.IsValueType(type) ? GenericClass("System.Nullable", type) : ManagedClass(*type.Arguments[0]);
    case TypeKind::Vector:
        return mono_array_class_get(ManagedClass(*type.Arguments[0]), 1);
    case TypeKind::List:
        return GenericClass("System.Collections.Generic.List", type);
    case TypeKind::Map:
        return GenericClass("System.Collections.Generic.Dictionary", type);
    case TypeKind::Dictionary:
        return GenericClass("ILRDictionary", type);
    case TypeKind::Tuple:
        return GenericClass("System.ValueTuple", type);
    case TypeKind::Delegate:
        return DelegateClass(_domain, type);
    default:
        return BuiltInClasses[static_cast<int>(type.Kind)]();
    }
}

MonoClass* Marshallers::ManagedClass(const ClassInfo& info, const char* suffix)
{
    String name = info.Name + suffix;
    const ClassInfo* outermost = &info;
    while (const ClassInfo* enclosing = CallTable::Global().Types().EnclosingClass(*outermost)) {
        name = enclosing->Name + "/" + name;
        outermost = enclosing;
    }
    const String space = outermost->FullName.Substring(0, std::max(outermost->FullName.LastIndexOf('.'), 0));
    for (MonoImage* image : {_domain.ApiImage(), mono_get_corlib()}) {
        if (MonoClass* found = mono_class_from_name(image, space.ToUtf8().c_str(), name.ToUtf8().c_str()))
            return found;
    }
    throw InvalidOperationError("C# has no type " + info.FullName + ".");
}

const ClassInfo& Marshallers::NativeClass(MonoObject* typeObject)
{
    MonoClass* type = ClassOfTypeObject(typeObject);
    const std::scoped_lock lock(_mutex);
    if (const auto found = _nativeClasses.find(type); found != _nativeClasses.end())
        return *found->second;

    const String name = FullNameOf(type).Replace('+', '.');
    const ClassInfo* info = Engine::Registry::Global().Find(name);
    if (!info || info->FullName != name || ManagedClass(*info) != type)
        throw ArgumentError(name + " is not a class of the engine or the framework.");
    return *_nativeClasses.emplace(type, info).first->second;
}

MonoClass* Marshallers::GenericClass(const char* definition, const TypeInfo& type)
{
    MonoObject* arguments = NewArray(mono_get_object_class(), type.Arguments.size());
    for (size_t i = 0; i < type.Arguments.size(); ++i)
        Store(ItemsOf(arguments) + i * sizeof(void*), TypeObjectOf(ManagedClass(*type.Arguments[i])));
    return ClassOfTypeObject(_domain.CallHelper("GenericType", {NewString(String(definition)), arguments}));
}

} // namespace Zeph::Interop
