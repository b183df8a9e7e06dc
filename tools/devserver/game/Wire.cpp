/*
 * Builds the frames that the server sends and takes apart the payloads that it receives.
 * EncodeFrame puts index and opcode before the body, then may compress and encipher the whole;
 * DecodePayload undoes the cipher and reads the same two integers back through a BodyReader. The
 * directions differ: an enciphered payload comes in as Base64 but goes out as raw bytes.
 */
#include "devserver/game/Wire.h"

#include "base/Base64.h"
#include "base/BigEndian.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "base/Zlib.h"

namespace Zeph::DevServer {
namespace {

// The same call enciphers and deciphers. The key must not be empty, since its size is the divisor;
// KeySetting throws for an empty key and DecodePayload skips the call.
std::string Xor(std::string_view bytes, std::string_view key)
{
    std::string result(bytes);
    for (size_t i = 0; i < result.size(); ++i)
        result[i] ^= key[i % key.size()];
    return result;
}

std::string KeySetting(const String& name)
{
    const String key = Settings::Get(name);
    if (key.IsEmpty())
        throw InvalidOperationError("The setting \"" + name + "\" is missing.");
    return {key.begin(), key.end()};
}

} // namespace

int BodyReader::Int()
{
    return BigEndian::Decode<int>(Take(sizeof(int)));
}

std::string BodyReader::Text()
{
    const size_t length = BigEndian::Decode<uint16_t>(Take(sizeof(uint16_t)));
    return std::string(AsText({Take(length), length}));
}

const uint8_t* BodyReader::Take(size_t count)
{
    if (count > _rest.size())
        throw InvalidDataError("The frame ends early.");
    const uint8_t* start = AsBytes(_rest).data();
    _rest.remove_prefix(count);
    return start;
}

std::string Wire::Int(int value)
{
    return std::string(AsText(BigEndian::Encode(value)));
}

std::string Wire::Text(std::string_view text)
{
    return Int(static_cast<int>(text.size())).append(text);
}

std::string Wire::EncodeFrame(int index, int opcode, std::string_view body, Framing framing)
{
    std::string payload = (Int(index) + Int(opcode)).append(body);
    std::string inflatedSize;
    if (framing == Framing::Compressed || framing == Framing::Both) {
        inflatedSize = Int(static_cast<int>(payload.size()));
        payload = AsText(Zlib::Compress(AsBytes(payload), Zlib::Container::Zlib));
    }
    if (framing == Framing::Enciphered || framing == Framing::Both)
        payload = Xor(payload, DefaultKey());
    // The flags share one integer with the length, which must therefore stay below 0x10000000. The
    // length counts the inflated size too: a payload compressed to 50 bytes gives 0x20000000 + 54.
    return Int(static_cast<int>(framing) + static_cast<int>(inflatedSize.size() + payload.size())) + inflatedSize +
        payload;
}

Packet Wire::DecodePayload(std::string_view payload, std::string_view key)
{
    const std::string decoded = key.empty() ? std::string(payload) : Xor(AsText(Base64::Decode(payload)), key);
    BodyReader reader(decoded);
    // Braces evaluate from left to right, so the index is read before the opcode and Rest comes
    // after both.
    return {reader.Int(), reader.Int(), std::string(reader.Rest()), !key.empty()};
}

std::string Wire::DefaultKey()
{
    return KeySetting("codecKey");
}

std::string Wire::SessionKey(std::string_view uidKey, const String& version)
{
    const std::vector<String> parts = version.Split('.');
    // Gives 0 to 31: version 1.2.3 makes 16 * 1 + 4 * 2 + 3 = 27, which picks character 7 of a
    // 20-character uidKey.
    const int place =
        16 * (ParseInt(At(parts, 0)) & 1) + 4 * (ParseInt(At(parts, 1)) & 3) + (ParseInt(At(parts, 2)) & 3);
    return uidKey[place % uidKey.size()] + KeySetting("codecKeySuffix");
}

} // namespace Zeph::DevServer
