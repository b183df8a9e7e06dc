/*
 * Checks the path from a raw byte stream to decoded messages, and the keys and compression
 * underneath. Streams are built with the development server's encoder and fed to a FrameReader in
 * pieces of a chosen size, and the results are compared as short descriptions. Errors in the
 * framing end a stream, while an unreadable body costs just its own message.
 */
#include "base/Json.h"
#include "base/Settings.h"
#include "net/wire/Codec.h"
#include "net/wire/CompressTool.h"
#include "net/wire/FrameReader.h"
#include "support/net/NetTest.h"

namespace Zeph {
namespace {

using namespace testing;
using namespace DevServer;
using namespace std::string_literals;

class Frames : public Test {
protected:
    Frames() { Testing::LoadSettings(); }

    /// Describes what a new reader makes of a stream that arrives in pieces of that size.
    static std::vector<std::string> Read(std::string_view stream, size_t pieceSize = SIZE_MAX)
    {
        // The reader throws on a bad frame, so what was collected before it is kept and the error
        // becomes the last entry.
        FrameReader reader(0, "socket_0");
        std::vector<std::string> results;
        try {
            while (!stream.empty()) {
                const std::span<uint8_t> space = reader.FreeSpace();
                const size_t count =
                    stream.copy(reinterpret_cast<char*>(space.data()), std::min(space.size(), pieceSize));
                stream.remove_prefix(count);
                reader.Commit(static_cast<int>(count));
                // One commit may complete several frames or none, so frames are taken until there
                // are no more.
                while (const auto frame = reader.Next())
                    results.push_back(Describe(*frame));
            }
        } catch (const Error& error) {
            results.push_back("error: " + error.Message().ToUtf8());
        }
        return results;
    }

    static std::string Describe(const FrameReader::Frame& frame)
    {
        const NetMessage& message = frame.Message;
        std::string text = Format("{0} {1}", message.Index, message.Opcode).ToUtf8();
        if (message.JsonString)
            text += " text:" + message.JsonString->ToUtf8();
        if (message.ByteStream)
            text.append(" bytes:").append(AsText(*message.ByteStream));
        return frame.BodyError ? text + " bad body" : text;
    }

    /// A compressed frame that claims another size.
    static std::string Claiming(int size)
    {
        // In a compressed frame the inflated size follows the length word, at bytes 4 to 7. The
        // true size here is 16: index, opcode and 8 letters.
        return Wire::EncodeFrame(1, 1101, "abcdefgh", Framing::Compressed).replace(4, 4, Wire::Int(size));
    }
};

TEST_F(Frames, EveryKindDecodesWhereverTheStreamIsCut)
{
    std::string large;
    // More than 200000 digits, so that the frame spans many pieces even at 5000 bytes.
    for (int i = 0; large.size() < 200000; ++i)
        large += std::to_string(i * 7919);

    for (const Framing framing : {Framing::Plain, Framing::Enciphered, Framing::Compressed, Framing::Both}) {
        // What follows the counted text is dropped, and an empty text still counts as a text.
        // Opcode 2013 hands over its whole body unread.
        const std::string stream = Wire::EncodeFrame(1, 1100, Wire::Text("城池") + "ignored", framing) +
            Wire::EncodeFrame(-2, 1001, "", framing) + Wire::EncodeFrame(3, 1100, Wire::Text(""), framing) +
            Wire::EncodeFrame(4, 2013, large, framing) + Wire::EncodeFrame(5, 11101, Wire::Text("not raw"), framing);
        for (const size_t pieceSize : {1ul, 7ul, 5000ul, SIZE_MAX}) {
            EXPECT_TRUE(Value(Read(stream, pieceSize),
                ElementsAre(
                    "1 1100 text:城池", "-2 1001", "3 1100 text:", "4 2013 bytes:" + large, "5 11101 text:not raw")))
                << static_cast<int>(framing) << " in pieces of " << pieceSize;
        }
    }
}

TEST_F(Frames, ABadFrameEndsTheStreamAfterThoseBeforeIt)
{
    std::string damaged = Claiming(16);
    // Byte 8 is the first one of the compressed data, behind the length and the inflated size.
    damaged[8] ^= 0x55;
    const std::pair<std::string, std::string> cases[] = {
        {Wire::Int(10485761), "illegal packageLen: 10485761"},
        {Wire::Int(-1), "illegal packageLen: -1"},
        {Wire::Int(0x40000000), "illegal packageLen: 268435456"},
        {Wire::Int(0), "before its index"},
        {Wire::Int(7) + "1234567", "before its opcode"},
        {Wire::Int(0x20000003) + "123", "before its inflated size"},
        {Claiming(-1), "cannot hold -1 bytes"},
        {Claiming((64 << 20) + 1), "cannot hold 67108865 bytes"},
        {Claiming(17), "[recvThread][ERROR]: uncompress len[16] should equal the sourceLen[17]"},
        {damaged, "Corrupt compressed data"},
    };
    // The good frame in front must be delivered, and the one behind must not, since the reader
    // cannot tell where it would start.
    const std::string good = Wire::EncodeFrame(9, 1001, "");
    for (const auto& [bad, error] : cases)
        EXPECT_THAT(Read(good + bad + good), ElementsAre("9 1001", HasSubstr(error)));

    // Exactly 10 MiB is still allowed, so the reader waits for the rest instead of failing.
    EXPECT_THAT(Read(Wire::Int(10485760) + "waits"), IsEmpty());
    // A claim that is too small is not an error: 11 bytes less 8 for index and opcode leave abc.
    EXPECT_THAT(Read(Claiming(11)), ElementsAre("1 1101 bytes:abc"));
}

TEST_F(Frames, ATextIsNeverReadFromTheNextFrame)
{
    // A length beyond the body, a negative length, and a body too short to hold a length. The
    // frame's own size is sound, so the next frame is still found.
    for (const std::string& body : {Wire::Int(3) + "ab", Wire::Int(-1) + "ab", "ab"s}) {
        EXPECT_THAT(Read(Wire::EncodeFrame(1, 1100, body) + Wire::EncodeFrame(2, 1001, "")),
            ElementsAre("1 1100 bad body", "2 1001"));
    }
}

TEST_F(Frames, TheSendingKeyFollowsUidKeyAndVersion)
{
    Settings::Override(Json{{"codecKey", "1234567"}, {"codecKeySuffix", "abcd\0e"s}});
    Codec::SetUidKey(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Codec::GetUidKey(0), "1234567");
    // A uid key without a version is not enough, and there is no falling back to the common key.
    EXPECT_THROW(Codec::GetUidKey(1), KeyNotFoundError);
    for (const char* version : {"1.2", "1.x.3", "0.0.-1"}) {
        Codec::SetVersion(1, version);
        EXPECT_THROW(Codec::GetUidKey(1), Error) << version;
    }

    Codec::SetVersion(1, "3.6.7.100");
    // The version picks one character of the uid key, which goes before the suffix. R has index
    // 27; in the key of five below, 27 % 5 = 2 gives the character 2. The zero inside the suffix
    // must not cut it short.
    EXPECT_EQ(Codec::GetUidKey(1), "Rabcd\0e"s);
    Codec::SetUidKey(1, "01234");
    EXPECT_EQ(Codec::GetUidKey(1)[0], u'2');
    Codec::SetUidKey(1, "");
    EXPECT_THROW(Codec::GetUidKey(1), InvalidOperationError);
    Codec::RemoveUidKey(1);
    EXPECT_EQ(Codec::GetUidKey(1), "1234567");
}

TEST(Codec, CiphersOnlyItsRange)
{
    Bytes buffer = {9, 'h' ^ 1, 'i' ^ 2, '!' ^ 1, 9, 9};
    // Only the low byte of a key character counts, so 0x0101 works as 1, and the key repeats for
    // the third byte. The buffer itself is left as it was.
    EXPECT_EQ(Codec::DecryptHttp(u"\x0101\x0002", ByteSpan(buffer).subspan(1, 3)), "hi!");
    int length = 0;
    // The result is Base64, so 4 bytes would become 8 and run past the buffer's end. The refusal
    // must come before anything is written, since the next call uses the same bytes.
    EXPECT_THROW(Codec::Encrypt(u"\1\2", buffer, 1, 4, buffer, length), IndexError);
    Codec::Encrypt(u"\1\2", buffer, 1, 3, buffer, length);
    EXPECT_EQ(length, 4);
    // The three bytes become hi! under the key and then aGkh in Base64, written over the input.
    // The tabs are the untouched 9s at both ends.
    EXPECT_EQ(AsText(buffer), "\taGkh\t");
}

TEST(CompressTool, InflatesWhatItDeflates)
{
    Bytes stream(64);
    Bytes text(32);
    const int length = CompressTool::Compress(AsBytes("..aaaaaaaaaab."), 2, 11, stream, 3, 60);
    EXPECT_EQ(AsText(ByteSpan(text).first(CompressTool::Uncompress(stream, 3, length, text, 32))), "aaaaaaaaaab");
}

} // namespace
} // namespace Zeph
