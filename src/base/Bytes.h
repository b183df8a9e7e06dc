#pragma once

#include "base/String.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zeph {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// The same memory seen as bytes.
inline ByteSpan AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The same memory seen as narrow text; `String(AsText(bytes))` decodes it.
inline std::string_view AsText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToUtf8Bytes(StringArg text)
{
    const std::string utf8 = ToUtf8(text);
    return {utf8.begin(), utf8.end()};
}

/// Decodes the UTF-8 content of a text file, without its byte-order mark.
inline String DecodeText(ByteSpan bytes)
{
    const std::string_view text = AsText(bytes);
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

} // namespace Zeph
