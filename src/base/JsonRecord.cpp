#include "base/JsonRecord.h"

#include "base/Error.h"

#include <climits>

namespace Zeph {
namespace {

[[noreturn]] void ThrowNotA(const char* kind, const char* key)
{
    throw FormatError("The JSON member \"" + String(key) + "\" is not " + kind + ".");
}

} // namespace

JsonRecord::JsonRecord(Json object) : _object(std::move(object))
{
    if (!_object.is_object())
        throw FormatError("A JSON object was expected.");
}

std::optional<String> JsonRecord::OptionalText(const char* key) const
{
    return Member(key).is_null() ? std::nullopt : std::optional(Text(key));
}

std::optional<int> JsonRecord::OptionalInt(const char* key) const
{
    return Member(key).is_null() ? std::nullopt : std::optional(Int(key));
}

String JsonRecord::Text(const char* key) const
{
    if (!Member(key).is_string())
        ThrowNotA("a text", key);
    return Member(key).get<String>();
}

int JsonRecord::Int(const char* key) const
{
    const Json& value = Member(key);
    if (!value.is_number_integer() || value.get<double>() < INT_MIN || value.get<double>() > INT_MAX)
        ThrowNotA("a 32-bit integer", key);
    return value.get<int>();
}

const Json& JsonRecord::Member(const char* key) const
{
    static const Json absent;
    const auto member = _object.find(key);
    return member == _object.end() ? absent : *member;
}

} // namespace Zeph
