/*
 * Percent-encodes a path byte by byte over its UTF-8 form, so one character outside ASCII becomes
 * several escapes.
 */
#include "engine/web/UrlPath.h"

namespace Zeph::Engine {
namespace {

constexpr bool IsKept(uint8_t byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
        byte == '-' || byte == '.' || byte == '_' || byte == '~' || byte == '/';
}

} // namespace

String EscapeUrlPath(StringView path)
{
    constexpr const char* Digits = "0123456789ABCDEF";
    std::string escaped;
    for (const uint8_t byte : ToUtf8(path)) {
        if (IsKept(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            // The high half goes first: a space, 0x20, gives "%20", and "é", bytes C3 A9, gives
            // "%C3%A9".
            escaped += '%';
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 15];
        }
    }
    return String(escaped);
}

} // namespace Zeph::Engine
