#include "scripthost/runtime/Mono.h"

#include "base/Error.h"

#include <climits>

namespace Zeph::Interop {
namespace {

template <class T>
MonoObject* Allocated(T* object)
{
    if (!object)
        throw Error("The script runtime could not allocate an object.");
    return reinterpret_cast<MonoObject*>(object);
}

} // namespace

StringView ViewOf(MonoObject* string)
{
    if (!string)
        return {};
    auto* typed = reinterpret_cast<MonoString*>(string);
    return {
        reinterpret_cast<const char16_t*>(mono_string_chars(typed)), static_cast<size_t>(mono_string_length(typed))};
}

MonoObject* NewString(StringView text)
{
    const auto* units = reinterpret_cast<const mono_unichar2*>(text.empty() ? u"" : text.data());
    return Allocated(mono_string_new_utf16(mono_domain_get(), units, static_cast<int32_t>(text.size())));
}

MonoObject* NewAsciiString(std::string_view text)
{
    size_t length = 0;
    for (; length < text.size() && text[length] != 0; ++length) {
        if (static_cast<unsigned char>(text[length]) >= 0x80)
            return nullptr;
    }
    if (length > INT32_MAX)
        return nullptr;
    MonoObject* string = Allocated(mono_string_new_size(mono_domain_get(), static_cast<int32_t>(length)));
    mono_unichar2* units = mono_string_chars(reinterpret_cast<MonoString*>(string));
    for (size_t i = 0; i < length; ++i)
        units[i] = static_cast<mono_unichar2>(text[i]);
    return string;
}

MonoObject* NewObject(MonoClass* type)
{
    return Allocated(mono_object_new(mono_domain_get(), type));
}

MonoObject* NewObject(MonoVTable* table)
{
    return Allocated(mono_object_new_specific(table));
}

MonoObject* NewArray(MonoClass* element, size_t length)
{
    if (length > INT_MAX)
        throw OverflowError("The array is too long for script code.");
    return Allocated(mono_array_new(mono_domain_get(), element, length));
}

size_t LengthOf(MonoObject* array)
{
    return array ? mono_array_length(reinterpret_cast<MonoArray*>(array)) : 0;
}

char* ItemsOf(MonoObject* array)
{
    return mono_array_addr_with_size(reinterpret_cast<MonoArray*>(array), 0, 0);
}

String FullNameOf(MonoClass* type)
{
    if (MonoClass* enclosing = mono_class_get_nesting_type(type))
        return FullNameOf(enclosing) + "+" + mono_class_get_name(type);
    const String space = mono_class_get_namespace(type);
    return (space.IsEmpty() ? space : space + ".") + mono_class_get_name(type);
}

int TypeCodeOf(MonoClass* type)
{
    return mono_type_get_type(mono_class_get_type(type));
}

bool Extends(MonoClass* type, std::string_view space, std::string_view name)
{
    for (; type; type = mono_class_get_parent(type)) {
        if (name == mono_class_get_name(type) && space == mono_class_get_namespace(type))
            return true;
    }
    return false;
}

MonoObject* TypeObjectOf(MonoClass* type)
{
    return Allocated(mono_type_get_object(mono_domain_get(), mono_class_get_type(type)));
}

MonoClass* ClassOfTypeObject(MonoObject* typeObject)
{
    if (!typeObject)
        throw ArgumentNullError("The type is null.");
    if (std::string_view(mono_class_get_name(mono_object_get_class(typeObject))) != "RuntimeType")
        throw ArgumentError("The type is not one of the runtime's.");
    return mono_class_from_mono_type(mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(typeObject)));
}

MonoClass* ClassOf(MonoClassField* field)
{
    return mono_class_from_mono_type(mono_field_get_type(field));
}

ptrdiff_t OffsetOf(MonoClassField* field)
{
    const bool inValue = mono_class_is_valuetype(mono_field_get_parent(field));
    return static_cast<ptrdiff_t>(mono_field_get_offset(field) - (inValue ? sizeof(MonoObject) : 0));
}

ptrdiff_t OffsetOf(MonoClass* type, const char* field)
{
    MonoClassField* found = mono_class_get_field_from_name(type, field);
    if (!found)
        throw InvalidOperationError(FullNameOf(type) + " has no field " + field + ".");
    return OffsetOf(found);
}

} // namespace Zeph::Interop
