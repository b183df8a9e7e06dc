#pragma once

#include "base/JsonFwd.h"
#include "base/String.h"

#include <nlohmann/json.hpp>

namespace Zeph {

/// Copying and writing a value recurse, so deeper nesting is refused when it is read.
constexpr int MaxJsonDepth = 256;

/// Throws FormatError, which says where the text is wrong.
Json ParseJson(std::string_view utf8);

template <std::same_as<String> Text>
Json ParseJson(const Text& text)
{
    return ParseJson(text.ToUtf8());
}

/// Like ParseJson; the error names the file.
Json ReadJsonFile(const String& path);

/// Compact unless an indent is given. Never throws for the content of a text.
String ToJsonText(const Json& json, int indent = -1);

} // namespace Zeph

/// Lets a String be assigned to a JSON value and read with `get<String>()`.
template <>
struct nlohmann::adl_serializer<Zeph::String> {
    static void to_json(Zeph::Json& json, const Zeph::String& text);
    static void from_json(const Zeph::Json& json, Zeph::String& text);
};
