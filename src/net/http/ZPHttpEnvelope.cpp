/*
 * Writes and reads a body made of one header byte, a salt if the text is enciphered, and the text.
 * The header byte holds the cipher type in its low four bits and the pre-shared key's index in the
 * high four. Both directions derive the cipher from that key and the salt, so the receiver needs
 * nothing but the envelope and the key list.
 */
#include "base/Base64.h"
#include "base/Numeric.h"
#include "base/Regex.h"
#include "base/Slice.h"
#include "core/helpers/GLobal.h"
#include "net/NetworkConfig.h"
#include "net/ciphers/ZPCipher.h"
#include "net/http/ZPHttp.h"
#include "net/http/ZPKeyGen.h"

// The body envelope and the unwrapping of answers: what reads a web service's bytes, apart from the requests.

namespace Zeph {
namespace {

std::shared_ptr<ICipher> EnvelopeCipher(uint8_t type, ByteSpan psk, ByteSpan salt)
{
    Bytes key;
    Bytes nonce;
    ZPKeyGen::Kdf(psk, salt, key, nonce);
    return ZPCipher::Create(type, key, nonce);
}

} // namespace

Bytes ZPHttp::Encrypt(const String& msg)
{
    const uint8_t type = NetworkConfig::HttpEncryptType;
    Bytes header = {type};
    Bytes text = ToUtf8Bytes(msg);
    if (type != CipherType::None) {
        uint8_t keyIndex = 0;
        const Bytes salt = ZPKeyGen::Random(ZPKeyGen::SaltSize);
        // GetRandomPsk also sets `keyIndex`, so this must come before the header is completed. The
        // text is enciphered in place.
        EnvelopeCipher(type, ZPKeyGen::GetRandomPsk(keyIndex), salt)->Encrypt(text, text);
        // The index is below 8 and fits the high bits: index 5 with type 1 gives 0x51.
        header[0] |= keyIndex << 4;
        header.insert(header.end(), salt.begin(), salt.end());
    }
    return GLobal::ConnectByteArray(header, text);
}

String ZPHttp::Decrypt(ByteSpan data)
{
    const uint8_t type = At(data, 0) & 0x0F;
    // Without the cipher there is no salt, and the text begins at byte 1 instead of byte 17.
    if (type != CipherType::Rc4_Crc32)
        return AsText(data.subspan(1));

    const auto cipher = EnvelopeCipher(type, ZPKeyGen::GetDefaultKey(data[0] >> 4), Slice(data, 1, ZPKeyGen::SaltSize));
    const ByteSpan enciphered = data.subspan(1 + ZPKeyGen::SaltSize);
    Bytes text(enciphered.size());
    cipher->Decrypt(enciphered, text);
    return AsText(text);
}

String ZPHttp::UnwrapAnswer(const String& body)
{
    if (!body.Contains(R"("code":"1")"))
        return body;
    // The lazy group ends at the first quote: "msg":"aGk=" yields aGk=, which decodes to "hi".
    static const Regex wrapped(R"re("msg":"(.+?)")re");
    const RegexMatch match = wrapped.Match(body);
    if (!match.Success)
        throw FormatError("The wrapped answer has no \"msg\".");
    return AsText(Base64::Decode(match.Group(1).Value));
}

} // namespace Zeph
