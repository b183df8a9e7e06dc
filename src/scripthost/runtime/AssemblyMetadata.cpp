#include "scripthost/runtime/AssemblyMetadata.h"

#include "scripthost/runtime/AssemblyCheck.h"
#include "scripthost/runtime/MetadataTable.h"

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/row-indexes.h>

#include <algorithm>

namespace Zeph::Interop {
namespace {

/// Which rows are nested types, which have no namespace of their own: a search by namespace and name passes them over.
std::vector<bool> NestedRows(MonoImage* image)
{
    const MetadataTable nesting(image, MONO_TABLE_NESTEDCLASS);
    std::vector<bool> isNested(MetadataTable(image, MONO_TABLE_TYPEDEF).Count() + 1);
    for (uint32_t row = 1; row <= nesting.Count(); ++row) {
        const uint32_t nested = nesting.Cell(row, MONO_NESTED_CLASS_NESTED);
        if (nested < isNested.size())
            isNested[nested] = true;
    }
    return isNested;
}

uint32_t FindNested(MonoImage* image, uint32_t enclosing, const String& name)
{
    const MetadataTable nesting(image, MONO_TABLE_NESTEDCLASS);
    const MetadataTable types(image, MONO_TABLE_TYPEDEF);
    for (uint32_t row = 1; row <= nesting.Count(); ++row) {
        const uint32_t nested = nesting.Cell(row, MONO_NESTED_CLASS_NESTED);
        if (nesting.Cell(row, MONO_NESTED_CLASS_ENCLOSING) == enclosing &&
            types.Text(nested, MONO_TYPEDEF_NAME) == name)
            return nested;
    }
    return 0;
}

/// Inherited ones included.
bool HasMethod(MonoClass* type, const String& name, int parameterCount)
{
    const std::string utf8 = name.ToUtf8();
    for (; type; type = mono_class_get_parent(type)) {
        if (mono_class_get_method_from_name(type, utf8.c_str(), parameterCount))
            return true;
    }
    return false;
}

/// The row's first method and the end of its methods.
std::pair<uint32_t, uint32_t> MethodsOf(const MetadataTable& types, const MetadataTable& methods, uint32_t type)
{
    const uint32_t end = type < types.Count() ? types.Cell(type + 1, MONO_TYPEDEF_METHOD_LIST) : methods.Count() + 1;
    return {types.Cell(type, MONO_TYPEDEF_METHOD_LIST), std::min(end, methods.Count() + 1)};
}

} // namespace

AssemblyMetadata::AssemblyMetadata(ByteSpan bytes)
{
    CheckImageBytes(bytes);
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    char* data = const_cast<char*>(AsText(bytes).data());
    _image = mono_image_open_from_data(data, static_cast<uint32_t>(bytes.size()), true, &status);
    // A module without a manifest opens too, but no domain would load it.
    if (_image && MetadataTable(_image, MONO_TABLE_ASSEMBLY).Count() == 1)
        return;
    if (_image)
        mono_image_close(_image);
    throw InvalidDataError("The bytes are not a valid assembly.");
}

AssemblyMetadata::~AssemblyMetadata()
{
    mono_image_close(_image);
}

String AssemblyMetadata::Name() const
{
    return mono_image_get_name(_image);
}

uint32_t AssemblyMetadata::FindType(const String& fullName) const
{
    const int dot = fullName.LastIndexOf('.');
    const String space = fullName.Substring(0, std::max(dot, 0));
    const std::vector<String> names = fullName.Substring(dot + 1).Split("+");
    const MetadataTable types(_image, MONO_TABLE_TYPEDEF);
    const std::vector<bool> isNested = NestedRows(_image);
    uint32_t found = 0;
    for (uint32_t row = 1; row <= types.Count() && !found; ++row) {
        if (!isNested[row] && types.Text(row, MONO_TYPEDEF_NAME) == names.front() &&
            types.Text(row, MONO_TYPEDEF_NAMESPACE) == space)
            found = row;
    }
    for (size_t i = 1; i < names.size() && found; ++i)
        found = FindNested(_image, found, names[i]);
    return found;
}

bool AssemblyMetadata::MayHaveMethod(uint32_t type, const String& name, int parameterCount) const
{
    const MetadataTable types(_image, MONO_TABLE_TYPEDEF);
    const MetadataTable methods(_image, MONO_TABLE_METHOD);
    // The bound stops a damaged table's cycle.
    for (uint32_t steps = 0; steps < types.Count(); ++steps) {
        const auto [first, end] = MethodsOf(types, methods, type);
        for (uint32_t method = first; method < end; ++method) {
            if (methods.Text(method, MONO_METHOD_NAME) == name &&
                (parameterCount < 0 || ParameterCountOf(method) == parameterCount))
                return true;
        }
        const uint32_t base = types.Cell(type, MONO_TYPEDEF_EXTENDS);
        type = base >> MONO_TYPEDEFORREF_BITS;
        switch (base & MONO_TYPEDEFORREF_MASK) {
        case MONO_TYPEDEFORREF_TYPEDEF:
            if (type == 0)
                return false;
            break;
        case MONO_TYPEDEFORREF_TYPEREF:
            return MayReferencedTypeHave(type, name, parameterCount);
        default:
            return true;
        }
    }
    return true;
}

bool AssemblyMetadata::CanCreate(uint32_t type, bool publicOnly) const
{
    const MetadataTable types(_image, MONO_TABLE_TYPEDEF);
    const MetadataTable methods(_image, MONO_TABLE_METHOD);
    const uint32_t base = types.Cell(type, MONO_TYPEDEF_EXTENDS);
    if ((base & MONO_TYPEDEFORREF_MASK) == MONO_TYPEDEFORREF_TYPEREF) {
        const MetadataTable references(_image, MONO_TABLE_TYPEREF);
        const uint32_t row = base >> MONO_TYPEDEFORREF_BITS;
        if (references.Text(row, MONO_TYPEREF_NAMESPACE) == "System" &&
            references.Text(row, MONO_TYPEREF_NAME) == "ValueType")
            return true;
    }
    if ((types.Cell(type, MONO_TYPEDEF_FLAGS) & MONO_TYPE_ATTR_ABSTRACT) != 0)
        return false;
    const auto [first, end] = MethodsOf(types, methods, type);
    for (uint32_t method = first; method < end; ++method) {
        const uint32_t flags = methods.Cell(method, MONO_METHOD_FLAGS);
        if (methods.Text(method, MONO_METHOD_NAME) == ".ctor" && ParameterCountOf(method) == 0 &&
            (!publicOnly || (flags & MONO_METHOD_ATTR_ACCESS_MASK) == MONO_METHOD_ATTR_PUBLIC))
            return true;
    }
    return false;
}

int AssemblyMetadata::ParameterCountOf(uint32_t method) const
{
    constexpr uint8_t Generic = 0x10;
    const char* cursor =
        mono_metadata_blob_heap(_image, MetadataTable(_image, MONO_TABLE_METHOD).Cell(method, MONO_METHOD_SIGNATURE));
    mono_metadata_decode_blob_size(cursor, &cursor);
    const auto convention = static_cast<uint8_t>(*cursor++);
    if ((convention & Generic) != 0)
        mono_metadata_decode_value(cursor, &cursor);
    return static_cast<int>(mono_metadata_decode_value(cursor, &cursor));
}

bool AssemblyMetadata::MayReferencedTypeHave(uint32_t typeReference, const String& method, int parameterCount) const
{
    const MetadataTable types(_image, MONO_TABLE_TYPEREF);
    const uint32_t scope = types.Cell(typeReference, MONO_TYPEREF_SCOPE);
    if ((scope & MONO_RESOLUTION_SCOPE_MASK) != MONO_RESOLUTION_SCOPE_ASSEMBLYREF)
        return true;
    MonoImage* corlib = mono_get_corlib();
    const String assembly =
        MetadataTable(_image, MONO_TABLE_ASSEMBLYREF).Text(scope >> MONO_RESOLUTION_SCOPE_BITS, MONO_ASSEMBLYREF_NAME);
    if (assembly != mono_image_get_name(corlib))
        return true;
    MonoClass* type = mono_class_from_name(corlib, types.Text(typeReference, MONO_TYPEREF_NAMESPACE).ToUtf8().c_str(),
        types.Text(typeReference, MONO_TYPEREF_NAME).ToUtf8().c_str());
    return !type || HasMethod(type, method, parameterCount);
}

} // namespace Zeph::Interop
