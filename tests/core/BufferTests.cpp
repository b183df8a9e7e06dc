/*
 * Checks the byte layout and the limits of the buffer helpers, comparing exact bytes where a
 * format is fixed and error types where input or an index is bad.
 */
#include "base/Error.h"
#include "base/Hex.h"
#include "core/buffers/BitHelper2.h"
#include "core/buffers/ByteArray3.h"
#include "core/buffers/Compression.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;

TEST(ByteArray3, WritesAndReadsBigEndianInPlace)
{
    Bytes bytes(28);
    ByteArray3 array(bytes);
    array.WriteInt(258);
    // Only the low 16 bits are written, fffe, which read back as -2.
    array.WriteShort(0x1FFFE);
    array.WriteFloat(1);
    array.WriteLong(-3);
    array.WriteStringUInt("中");
    array.WriteBool(true);
    array.WriteBean({});
    EXPECT_EQ(Hex::Encode(bytes), "00000102fffe3f800000fffffffffffffffd00000003e4b8ad010000");

    array.SetPos(0);
    // A negative position is ignored, so reading starts at 0. It ends at 4 + 2 + 4 + 8 for the
    // numbers and 4 + 3 for the text, which is 25.
    array.SetPos(-1);
    EXPECT_EQ(array.ReadInt(), 258);
    EXPECT_EQ(array.ReadShort(), -2);
    EXPECT_EQ(array.ReadFloat(), 1);
    EXPECT_EQ(array.ReadLong(), -3);
    EXPECT_EQ(array.ReadStringUInt(), "中");
    EXPECT_EQ(array.GetPos(), 25);
}

TEST(ByteArray3, NeverLeavesItsArray)
{
    // The first length is far more than the two bytes that follow, so reading stops at "ab". The
    // second is negative as an int and is refused.
    Bytes bytes = Hex::Decode("7fffffff6162"
                              "ffffffff");
    ByteArray3 array(std::span(bytes).first(6));
    EXPECT_EQ(array.ReadStringUInt(), "ab");
    EXPECT_THROW(array.ReadByte(), EndOfStreamError);
    EXPECT_THROW(array.WriteByte(1), NotSupportedError);
    EXPECT_THROW(ByteArray3(std::span(bytes).last(4)).ReadStringUInt(), ArgumentError);

    array.Clear();
    EXPECT_THROW(array.ReadByte(), EndOfStreamError);
    // The text needs 4 + 3 bytes and the array has 6, so nothing is written and the position stays
    // 0.
    EXPECT_THROW(array.WriteStringUInt("abc"), NotSupportedError);
    EXPECT_EQ(array.GetPos(), 0);
    array.Close();
    EXPECT_THROW(array.WriteByte(1), InvalidOperationError);

    Bytes large(70000);
    ByteArray3 roomy(large);
    EXPECT_THAT([&] { roomy.WriteStringUShort(Bytes(65536)); }, ThrowsMessage<Error>(EndsWith("now is : 65536")));
    roomy.WriteStringUShort(Bytes(65535));
    EXPECT_EQ(roomy.GetPos(), 65537);
}

TEST(BitHelper2, IndexesStartAtOneAndWrap)
{
    Bytes bytes(2);
    BitHelper2 bits(bytes);
    // Two bytes hold 16 bits, counted from the highest of the first byte. So 17 wraps to 1, and 18
    // below clears 2 again. A multiple of 16 wraps to 0, which is no valid index.
    for (const int index : {17, 9, 15, 2})
        bits.SetBit(index, true);
    bits.SetBit(18, false);
    EXPECT_THAT(bytes, ElementsAre(0x80, 0x82));
    EXPECT_TRUE(bits.IsBitOne(1));
    for (const int index : {0, 16, -1})
        EXPECT_THROW(bits.SetBit(index, true), IndexError);
    EXPECT_THROW(BitHelper2(0).IsBitOne(1), IndexError);
    EXPECT_EQ(BitHelper2(10).Data().size(), 2U);
}

TEST(Compression, CarriesTextsAsGzipInBase64)
{
    // A fixed text pins the format down; the round trips below only show that both directions
    // agree.
    EXPECT_EQ(Compression::DecompressString("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA="), "abc");
    for (const String text : {"", "中文😀"})
        EXPECT_EQ(Compression::DecompressString(Compression::CompressString(text)), text);
    EXPECT_THROW(Compression::Decompress(AsBytes("not gzip")), Error);
}

} // namespace
} // namespace Zeph
