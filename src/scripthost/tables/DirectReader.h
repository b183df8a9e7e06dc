#pragma once

#include "scripthost/runtime/Mono.h"
#include "scripthost/tables/ScriptRows.h"

namespace Zeph {

/// Reads straight into an int, long, float or text field; empty for a field of any other type. `source` is a table
/// blob, or a database connection and then `column` says which.
template <class Source, class... Column>
ColumnReader DirectReader(const Interop::ManagedField& field, Source& source, Column... column)
{
    using namespace Interop;
    const ptrdiff_t offset = field.BoxedOffset;
    switch (field.TypeCode) {
    case MONO_TYPE_I4:
        return [=, &source](MonoObject* row) { At<int32_t>(row, offset) = source.ReadInt(column...); };
    case MONO_TYPE_I8:
        return [=, &source](MonoObject* row) { At<int64_t>(row, offset) = source.ReadLong(column...); };
    case MONO_TYPE_R4:
        return [=, &source](MonoObject* row) { At<float>(row, offset) = source.ReadFloat(column...); };
    case MONO_TYPE_STRING:
        // Straight from the database's own buffer where it has one: a hundred thousand rows are as many copies fewer.
        if constexpr (requires { source.ReadStringView(column...); }) {
            return [=, &source](MonoObject* row) {
                // Most table texts are ASCII, which needs no conversion; the rest is converted as ReadString does.
                const std::optional<std::string_view> utf8 = source.ReadUtf8View(column...);
                MonoObject* ascii = utf8 ? NewAsciiString(*utf8) : nullptr;
                const std::optional<StringView> text = utf8 && !ascii ? source.ReadStringView(column...) : std::nullopt;
                Store(&At<char>(row, offset), ascii ? ascii : text ? NewString(*text) : nullptr);
            };
        } else {
            return [=, &source](MonoObject* row) {
                const std::optional<String> text = source.ReadString(column...);
                Store(&At<char>(row, offset), text ? NewString(*text) : nullptr);
            };
        }
    default:
        return nullptr;
    }
}

} // namespace Zeph
