#include "scripthost/runtime/ManagedField.h"

#include "scripthost/runtime/Mono.h"

#include <mono/metadata/loader.h>

namespace Zeph::Interop {
namespace {

bool IsStatic(MonoClassField* field)
{
    return (mono_field_get_flags(field) & MONO_FIELD_ATTR_STATIC) != 0;
}

bool HasPublicGetter(MonoClass* type, const String& property)
{
    MonoMethod* getter = mono_class_get_method_from_name(type, ("get_" + property).ToUtf8().c_str(), 0);
    return getter && (mono_method_get_flags(getter, nullptr) & MONO_METHOD_ATTR_ACCESS_MASK) == MONO_METHOD_ATTR_PUBLIC;
}

} // namespace

ManagedField::ManagedField(MonoClassField* field)
    : Field(field), Name(mono_field_get_name(field)), Type(ClassOf(field)), TypeCode(TypeCodeOf(Type)),
      Offset(OffsetOf(field)), BoxedOffset(mono_field_get_offset(field)),
      IsPublic((mono_field_get_flags(field) & MONO_FIELD_ATTR_FIELD_ACCESS_MASK) == MONO_FIELD_ATTR_PUBLIC)
{
}

std::optional<ManagedField> ManagedField::Find(MonoClass* type, StringArg name)
{
    MonoClassField* found = mono_class_get_field_from_name(type, ToUtf8(name).c_str());
    if (!found || IsStatic(found) || String(mono_field_get_name(found)) != name.View())
        return std::nullopt;
    return ManagedField(found);
}

std::vector<ManagedField> ManagedField::PublicStateOf(MonoClass* type)
{
    MonoClass* base = mono_class_get_parent(type);
    std::vector<ManagedField> state = base ? PublicStateOf(base) : std::vector<ManagedField>();
    void* position = nullptr;
    while (MonoClassField* declared = mono_class_get_fields(type, &position)) {
        if (IsStatic(declared))
            continue;
        ManagedField field(declared);
        // Compilers name the storage of a property X "<X>" and something more.
        if (const int end = field.Name.IndexOf('>'); field.Name.StartsWith('<') && end > 0) {
            field.Name = field.Name.Substring(1, end - 1);
            field.IsPublic = HasPublicGetter(type, field.Name);
        }
        if (field.IsPublic)
            state.push_back(std::move(field));
    }
    return state;
}

void* ManagedField::In(MonoObject* object) const
{
    return &At<char>(object, BoxedOffset);
}

bool IsPlainData(MonoClass* type)
{
    const std::string_view space = mono_class_get_namespace(type);
    const bool isOfBaseLibrary = space == "System" || space.starts_with("System.");
    return !isOfBaseLibrary && mono_class_get_rank(type) == 0 && !Extends(type, "Zeph.Interop", "NativeObject") &&
        !Extends(type, "System", "Delegate");
}

} // namespace Zeph::Interop
