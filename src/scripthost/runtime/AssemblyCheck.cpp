#include "scripthost/runtime/AssemblyCheck.h"

#include "base/Error.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/MetadataTable.h"
#include "scripthost/runtime/Mono.h"

#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

namespace Zeph::Interop {
namespace {

[[noreturn]] void ThrowTruncated()
{
    throw InvalidDataError("The script assembly is truncated.");
}

uint64_t ReadLittleEndian(ByteSpan bytes, uint64_t offset, size_t size)
{
    if (offset + size > bytes.size())
        ThrowTruncated();
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= uint64_t{bytes[offset + i]} << (8 * i);
    return value;
}

bool IsApiType(MonoImage* image, uint32_t row)
{
    const MetadataTable types(image, MONO_TABLE_TYPEREF);
    // A nested type's scope is its enclosing type. The bound stops a damaged table's cycle.
    for (uint32_t steps = 0; steps < types.Count(); ++steps) {
        const uint32_t scope = types.Cell(row, MONO_TYPEREF_SCOPE);
        const uint32_t kind = scope & MONO_RESOLUTION_SCOPE_MASK;
        row = scope >> MONO_RESOLUTION_SCOPE_BITS;
        if (kind == MONO_RESOLUTION_SCOPE_ASSEMBLYREF)
            return MetadataTable(image, MONO_TABLE_ASSEMBLYREF).Text(row, MONO_ASSEMBLYREF_NAME) == "Zeph.Api";
        if (kind != MONO_RESOLUTION_SCOPE_TYPEREF)
            break;
    }
    return false;
}

} // namespace

void CheckImageBytes(ByteSpan bytes)
{
    if (!AsText(bytes).starts_with("MZ"))
        throw InvalidDataError("The script assembly is not an assembly.");

    constexpr uint64_t SectionSize = 40;
    const uint64_t header = ReadLittleEndian(bytes, 0x3c, 4);
    const uint64_t sectionCount = ReadLittleEndian(bytes, header + 6, 2);
    const uint64_t sections = header + 24 + ReadLittleEndian(bytes, header + 20, 2);
    for (uint64_t section = sections; section < sections + sectionCount * SectionSize; section += SectionSize) {
        const uint64_t length = ReadLittleEndian(bytes, section + 16, 4);
        const uint64_t start = ReadLittleEndian(bytes, section + 20, 4);
        if (start + length > bytes.size())
            ThrowTruncated();
    }
}

void CheckApiReferences(Domain& domain, MonoObject* assembly, MonoImage* image)
{
    std::vector<String> missing;
    const auto resolves = [&](uint32_t token) {
        return Unboxed<bool>(domain.CallHelper("Resolves", {assembly, &token}));
    };

    const MetadataTable types(image, MONO_TABLE_TYPEREF);
    std::vector<bool> isPresentApiType(types.Count() + 1);
    for (uint32_t row = 1; row <= types.Count(); ++row) {
        if (!IsApiType(image, row))
            continue;
        isPresentApiType[row] = resolves(MONO_TOKEN_TYPE_REF | row);
        if (!isPresentApiType[row])
            missing.push_back(types.Text(row, MONO_TYPEREF_NAME));
    }

    const MetadataTable members(image, MONO_TABLE_MEMBERREF);
    for (uint32_t row = 1; row <= members.Count(); ++row) {
        const uint32_t parent = members.Cell(row, MONO_MEMBERREF_CLASS);
        const uint32_t type = parent >> MONO_MEMBERREF_PARENT_BITS;
        const bool isOfApi = (parent & MONO_MEMBERREF_PARENT_MASK) == MONO_MEMBERREF_PARENT_TYPEREF &&
            type <= types.Count() && isPresentApiType[type];
        if (isOfApi && !resolves(MONO_TOKEN_MEMBER_REF | row))
            missing.push_back(types.Text(type, MONO_TYPEREF_NAME) + "." + members.Text(row, MONO_MEMBERREF_NAME));
    }

    if (!missing.empty())
        throw InvalidDataError(
            "The script assembly uses what this build does not have: " + String::Join(", ", missing));
}

} // namespace Zeph::Interop
