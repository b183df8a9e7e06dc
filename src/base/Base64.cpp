#include "base/Base64.h"

#include "base/Error.h"

#include <openssl/evp.h>

namespace Zeph::Base64 {

std::string Encode(ByteSpan bytes)
{
    if (bytes.size() > INT32_MAX / 4 * 3)
        throw ArgumentOutOfRangeError("Too much data for one Base-64 string.");
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes Decode(StringArg text)
{
    std::string digits = ToUtf8(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library forgives misplaced padding and counts padding as data, so both are settled here.
    const size_t dataLength = std::min(
        digits.size(), digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"));
    const std::string_view padding = std::string_view(digits).substr(dataLength);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw FormatError("The input is not a valid Base-64 string.");

    Bytes bytes(digits.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace Zeph::Base64
