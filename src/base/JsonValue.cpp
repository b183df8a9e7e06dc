#include "base/JsonValue.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"

namespace Zeph {

JsonValue::Pointer JsonValue::Parse(std::string_view text)
{
    return std::make_shared<JsonValue>(std::make_shared<Json>(ParseJson(text)));
}

JsonKind JsonValue::Kind() const
{
    if (_node->is_structured())
        return _node->is_array() ? JsonKind::Array : JsonKind::Object;
    if (_node->is_number())
        return JsonKind::Number;
    return _node->is_string() ? JsonKind::String : _node->is_boolean() ? JsonKind::Boolean : JsonKind::Null;
}

int JsonValue::Count() const
{
    return static_cast<int>(Expect(_node->is_object() ? JsonKind::Object : JsonKind::Array).size());
}

std::vector<String> JsonValue::Keys() const
{
    std::vector<String> keys;
    for (const auto& member : Expect(JsonKind::Object).items())
        keys.emplace_back(member.key());
    return keys;
}

bool JsonValue::ContainsKey(const std::string& key) const
{
    return Expect(JsonKind::Object).contains(key);
}

JsonValue::Pointer JsonValue::Member(const std::string& key) const
{
    const auto found = Expect(JsonKind::Object).find(key);
    if (found == _node->end())
        throw KeyNotFoundError("The JSON object has no member " + key + ".");
    return Child(*found);
}

JsonValue::Pointer JsonValue::Item(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= Expect(JsonKind::Array).size())
        throw IndexError(Format("The JSON array has no item {0}.", index));
    return Child((*_node)[static_cast<size_t>(index)]);
}

String JsonValue::ToJson() const
{
    return _node->dump();
}

String JsonValue::ToString() const
{
    return _node->is_string() ? String(_node->get_ref<const std::string&>()) : ToJson();
}

const Json& JsonValue::Expect(JsonKind kind) const
{
    if (Kind() != kind) {
        throw InvalidCastError(
            Format("A JSON {0} is not an {1}.", _node->type_name(), kind == JsonKind::Array ? "array" : "object"));
    }
    return *_node;
}

JsonValue::Pointer JsonValue::Child(const Json& node) const
{
    return std::make_shared<JsonValue>(std::shared_ptr<const Json>(_node, &node));
}

} // namespace Zeph
