/*
 * Cuts a text of consecutive JSON values into single ones by scanning for where each ends, and
 * leaves their syntax to JsonValue::Parse.
 */
#include "scripthost/json/JsonReader.h"

#include <algorithm>

namespace Zeph {
namespace {

constexpr const char* WhiteSpace = " \t\r\n";

} // namespace

bool JsonReader::IsAtEnd() const
{
    return _text.find_first_not_of(WhiteSpace, _position) == std::string::npos;
}

JsonValue::Pointer JsonReader::Read()
{
    // The end is npos for a bare value that closes the text, and can lie one past the text after a
    // trailing backslash.
    const size_t end = std::min(EndOfNextValue(), _text.size());
    JsonValue::Pointer value = JsonValue::Parse(std::string_view(_text).substr(_position, end - _position));
    _position = end;
    return value;
}

/// Only finds the extent; the parser judges what is inside.
size_t JsonReader::EndOfNextValue() const
{
    size_t at = _text.find_first_not_of(WhiteSpace, _position);
    // A bare value ends at white space or at the next opener, so `12[3]` gives 12 and then [3].
    if (at == std::string::npos || std::string_view("{[\"").find(_text[at]) == std::string::npos)
        return _text.find_first_of(" \t\r\n{[\"", at);

    size_t depth = 0;
    bool inString = false;
    do {
        // Brackets inside a string do not count, and a backslash skips the character after it, so
        // `\"` does not end the string.
        const char character = _text[at++];
        if (character == '"')
            inString = !inString;
        else if (inString)
            at += character == '\\' ? 1 : 0;
        else if (character == '{' || character == '[')
            ++depth;
        else if (character == '}' || character == ']')
            --depth;
    } while (at < _text.size() && (inString || depth > 0));
    return at;
}

} // namespace Zeph
