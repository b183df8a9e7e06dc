#include "base/Hex.h"

#include "base/Error.h"
#include "base/Unicode.h"

namespace Zeph::Hex {
namespace {

constexpr StringView Digits = u"0123456789abcdef";

size_t ValueAt(StringView text, size_t index)
{
    const size_t value = index < text.size() ? Digits.find(Unicode::ToLower(text[index])) : StringView::npos;
    if (value == StringView::npos)
        throw FormatError("The input is not an even number of hexadecimal digits.");
    return value;
}

} // namespace

String Encode(ByteSpan bytes)
{
    String text;
    for (const uint8_t byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

Bytes Decode(StringArg text)
{
    Bytes bytes;
    for (size_t i = 0; i < text.View().size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(ValueAt(text, i) << 4 | ValueAt(text, i + 1)));
    return bytes;
}

} // namespace Zeph::Hex
