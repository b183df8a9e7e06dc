/*
 * Checks the ciphers and the checksum against known values, then the HTTP envelope built on them.
 * Stream ciphers are run over zero bytes, which turns their output into the bare keystream.
 * Offsets and guard bytes around the ranges show that nothing outside them is touched.
 */
#include "base/Error.h"
#include "base/Hex.h"
#include "net/ciphers/ChaCha20Cipher.h"
#include "net/ciphers/Rc4Crc32Cipher.h"
#include "net/ciphers/ZPCipher.h"
#include "net/ciphers/ZPCrc32.h"
#include "net/http/ZPHttp.h"
#include "support/net/NetTest.h"

#include <set>

namespace Zeph {
namespace {

using namespace testing;

// Takes the text by value, so it can be enciphered in place without changing the caller's bytes.
String Enciphered(ICipher& cipher, Bytes text)
{
    cipher.Encrypt(text, text);
    return Hex::Encode(text);
}

TEST(Ciphers, Rc4MatchesThePublishedVectors)
{
    // RFC 6229, with the key given in two parts.
    const auto cipher = ZPCipher::Create(CipherType::Rc4_Crc32, Bytes{1, 2, 3}, Bytes{4, 5});
    const String keystream = Enciphered(*cipher, Bytes(272));
    EXPECT_EQ(keystream.Substring(0, 32), "b2396305f03dc027ccc3524a0a1118a8");
    // Two hex digits stand for a byte, so digit 512 is byte 256 of the keystream.
    EXPECT_EQ(keystream.Substring(512), "1cfcf62b03eddb641d77dfcf7f8d8c93");

    Rc4Cipher inParts({1, 2, 3, 4, 5});
    EXPECT_EQ(Enciphered(inParts, Bytes(4)), "b2396305");
    // A second call does not go on at byte 4, so a text split over two calls comes out differently
    // from one enciphered whole.
    EXPECT_NE(Enciphered(inParts, Bytes(4)), "f03dc027");

    Bytes output(11, '.');
    // Reads 9 bytes from index 2 and writes them from index 1, so the dots at both ends must
    // survive.
    Rc4Cipher(ToUtf8Bytes("Key")).Decrypt(Hex::Decode("0000bbf316e8d940af0ad3"), 2, output, 1, 9);
    EXPECT_EQ(AsText(output), ".Plaintext.");
    EXPECT_THROW(inParts.Encrypt(Bytes(12), output), IndexError);
}

TEST(Ciphers, Crc32MatchesThePublishedCheckValue)
{
    Bytes output(6);
    ZPCrc32::Calc(AsBytes("..123456789."), 2, output, 1, 9);
    // The checksum CBF43926 is stored with its lowest byte first, at indexes 1 to 4.
    EXPECT_EQ(Hex::Encode(output), "002639f4cb00");
}

TEST(Ciphers, ChaChaRunsEightRoundsAndStartsEachCallOnANewBlock)
{
    const Bytes key = Hex::Decode("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const Bytes nonce = Hex::Decode("000000090000004a00000000");
    ChaCha20Cipher cipher(key, nonce);
    const String keystream = Enciphered(cipher, Bytes(100));
    EXPECT_EQ(keystream.Substring(0, 16), "eead9dfbbc60443e");
    EXPECT_EQ(keystream.Substring(128, 16), "44c429b0a1af2f89");
    // The 100 bytes before used one block of 64 and 36 bytes of a second. The other 28 are
    // dropped, and this call starts on the third block.
    EXPECT_EQ(Enciphered(cipher, Bytes(8)), "202793dae3e9892a");

    EXPECT_THAT([&] { ChaCha20Cipher(Bytes(16), nonce); }, ThrowsMessage<ArgumentError>(EndsWith("32. Actual:16")));
    EXPECT_THAT([&] { ChaCha20Cipher(key, Bytes(8)); }, ThrowsMessage<ArgumentError>(EndsWith("12. Actual: 8")));
    EXPECT_THROW(ChaCha20Cipher(std::nullopt, nonce), ArgumentNullError);
}

TEST(Ciphers, TheOthersChangeNothing)
{
    Bytes output = {7};
    ZPCipher::Create(CipherType::None, {}, {})->Decrypt(Bytes{1}, output);
    EXPECT_THROW(Rc4Crc32Cipher(Bytes{1}, Bytes{2}).Encrypt(Bytes{1}, output), NotImplementedError);
    EXPECT_THAT(output, ElementsAre(7));
    EXPECT_THAT([] { ZPCipher::Create(2, {}, {}); }, ThrowsMessage<Error>(StrEq("Undefined cipher type: 2")));
}

TEST(Envelope, OpensWhatEitherSideHasSealed)
{
    Testing::LoadSettings();
    // The envelope is one header byte, 16 further bytes and then the text, here 5 bytes long.
    EXPECT_EQ(ZPHttp::Decrypt(Hex::Decode("31000102030405060708090a0b0c0d0e0f467c3fc5f5")), "hello");

    std::set<uint8_t> headers;
    for (int i = 0; i < 400; ++i) {
        const Bytes envelope = ZPHttp::Encrypt("城池 ready");
        ASSERT_EQ(ZPHttp::Decrypt(envelope), "城池 ready");
        headers.insert(envelope[0]);
    }
    // The low digit stays 1 while the high one varies from 0 to 7. With 400 envelopes a missing
    // value is very unlikely if the choice is even.
    EXPECT_THAT(headers, ElementsAre(0x01, 0x11, 0x21, 0x31, 0x41, 0x51, 0x61, 0x71));

    // An empty input, one that is a byte short of header and 16 bytes, and a header whose high
    // digit 8 is out of range.
    for (const Bytes& bad : {Bytes(), Bytes(16, 0x01), Bytes(20, 0x81)})
        EXPECT_THROW(ZPHttp::Decrypt(bad), IndexError);
    NetworkConfig::HttpEncryptType = CipherType::None;
    EXPECT_THAT(ZPHttp::Encrypt("hi"), ElementsAre(0, 'h', 'i'));
    EXPECT_EQ(ZPHttp::Decrypt(Bytes{0, 'h', 'i'}), "hi");
}

} // namespace
} // namespace Zeph
