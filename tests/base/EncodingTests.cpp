/*
 * Tests Base64, hex, digests, compression, JSON and the settings read from JSON. Next to known
 * results, the tests feed in malformed, damaged or oversized input and expect a FormatError or an
 * InvalidDataError.
 */
#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/Error.h"
#include "base/Hex.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "base/Zlib.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;

TEST(Base64, FollowsTheStandardAndRefusesWhatDoesNot)
{
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(Base64::Decode(encoded)), plain);
    }
    // Line breaks and spaces inside the text are skipped.
    EXPECT_EQ(AsText(Base64::Decode("Zm9v\r\n YmFy")), "foobar");
    // In turn: padding missing, too much padding, data after the padding, a character of the
    // URL-safe alphabet, and one outside ASCII.
    for (const char* malformed : {"Zg", "Z===", "Zg==Zg==", "Zm-v", "Zm中"})
        EXPECT_THROW(Base64::Decode(malformed), FormatError) << malformed;
}

TEST(Crypto, DigestsAndRandomBytes)
{
    EXPECT_EQ(Hex::Encode(Crypto::Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    // Decode accepts upper-case digits, while Encode gives lower-case ones.
    EXPECT_EQ(Crypto::Md5(AsBytes("abc")), Hex::Decode("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_THROW(Hex::Decode("abc"), FormatError);
    // Two draws of 16 bytes agree by chance once in 2^128, so a plain inequality will do.
    EXPECT_NE(Crypto::RandomBytes(16), Crypto::RandomBytes(16));
}

TEST(Zlib, ReadsForeignStreamsAndRefusesDamagedOrOversizedOnes)
{
    using enum Zlib::Container;
    const String gzipOfAbc = "1f8b08000000000000034b4c4a0600c241243503000000";
    // A gzip stream may have several members, so two joined copies must unpack to both contents.
    EXPECT_EQ(AsText(Zlib::Decompress(Hex::Decode(gzipOfAbc + gzipOfAbc), Gzip)), "abcabc");
    EXPECT_EQ(AsText(Zlib::Decompress(Hex::Decode("789c4b4c4a0600024d0127"), Zlib)), "abc");

    const Bytes data(100000, 7);
    const Bytes packed = Zlib::Compress(data, Gzip);
    // The last argument limits the output: the exact size passes, and one byte less is refused.
    EXPECT_EQ(Zlib::Decompress(packed, Gzip, data.size()), data);
    EXPECT_THROW(Zlib::Decompress(packed, Gzip, data.size() - 1), InvalidDataError);
    // Without its last byte the trailer is incomplete, which must count as damage even though all
    // the data is there.
    EXPECT_THROW(Zlib::Decompress(ByteSpan(packed).first(packed.size() - 1), Gzip), InvalidDataError);
    EXPECT_THROW(Zlib::Decompress(packed, Zlib), InvalidDataError);
}

TEST(Json, KeepsKeyOrderAndBoundsNesting)
{
    Json json = ParseJson(R"({"z":"中","a":[1]})");
    // A lone high surrogate has no UTF-8 form, so U+FFFD stands in for it in the output.
    json["m"] = json["z"].get<String>() + char16_t{0xD83D};
    EXPECT_EQ(ToJsonText(json), "{\"z\":\"中\",\"a\":[1],\"m\":\"中\uFFFD\"}");

    const std::string brackets(100000, '[');
    // Nesting this deep has to end in an error and not exhaust the stack.
    EXPECT_THROW(ParseJson(brackets + std::string(100000, ']')), FormatError);
    // Inside a string, here after an escaped quote, the same brackets are plain characters and do
    // not count as nesting.
    EXPECT_TRUE(ParseJson("\"\\\"" + brackets + '"').is_string());
    // Too large for a double, whose limit is about 1.8e308.
    EXPECT_THROW(ParseJson("1e999"), FormatError);
}

TEST(Settings, OverrideKeyByKeyAndNeverQuoteAValue)
{
    const Testing::TempDir folder;
    Settings::Load(folder.Write("a.json", R"({"keys":["k"],"servers":{"online":"a","test":"b"}})"));
    // Replaces `servers.test` alone; `servers.online` and `keys` stay as the first file set them.
    Settings::Load(folder.Write("b.json", R"({"servers":{"test":"c"}})"));
    // The object is left unclosed. The message must name the file but not repeat the value in it.
    EXPECT_THAT([&] { Settings::Load(folder.Write("bad.json", R"({"keys":"secret)")); },
        ThrowsMessage<FormatError>(AllOf(HasSubstr("bad.json"), Not(HasSubstr("secret")))));

    // `servers.test.x` leads past a plain value and adds nothing to the result.
    EXPECT_EQ(Settings::Get("servers.online") + Settings::Get("servers.test") + Settings::Get("servers.test.x"), "ac");
    EXPECT_THAT(Settings::GetList("keys"), ElementsAre("k"));
    // A getter refuses the wrong kind of value: Get a list, GetList an object.
    EXPECT_THROW(Settings::Get("keys"), FormatError);
    EXPECT_THROW(Settings::GetList("servers"), FormatError);
}

} // namespace
} // namespace Zeph
