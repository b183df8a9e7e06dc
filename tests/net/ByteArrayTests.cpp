/*
 * Checks the byte buffer behind the wire format: the exact bytes it writes, the accesses it
 * refuses and the array it shares with copies. Writing moves the length and reading moves a
 * separate position, so one buffer can be filled and then read from its start.
 */
#include "base/Error.h"
#include "base/Hex.h"
#include "net/wire/ByteArray.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;

TEST(ByteArray, WritesAndReadsBigEndian)
{
    ByteArray buffer(64);
    buffer.WriteBool(true);
    // Just the low 16 bits are written, fffe, which ReadShort below returns with its sign, as -2.
    buffer.WriteShort(65536 + 0xFFFE);
    buffer.WriteFloat(1);
    buffer.WriteInt(-2);
    buffer.WriteLong(0x0102030405060708);
    buffer.WriteStringUInt("é");
    // This adds no bytes, not even a length; the next call writes a length of 3 and then its
    // bytes.
    buffer.WriteBean({});
    buffer.WriteBean(Bytes{7, 8, 9});
    EXPECT_EQ(Hex::Encode(buffer.GetRealBuf()), "01fffe3f800000fffffffe010203040506070800000002c3a900000003070809");

    EXPECT_EQ(buffer.ReadByte(), 1);
    EXPECT_EQ(buffer.ReadShort(), -2);
    EXPECT_EQ(buffer.ReadFloat(), 1);
    EXPECT_EQ(buffer.ReadInt(), -2);
    EXPECT_EQ(buffer.ReadLong(), 0x0102030405060708);
    EXPECT_EQ(buffer.ReadStringUInt(), "é");
    // Skips three of the four length bytes, so the last one, 3, stands before 7, 8 and 9 once
    // Shrink has dropped what was read.
    buffer.Offset(3);
    buffer.Shrink();
    EXPECT_EQ(buffer.ToHexString(), "[3 ,7 ,8 ,9]");
    EXPECT_EQ(buffer.GetLeftBytesByLength(2), (Bytes{3, 7}));
    EXPECT_EQ(buffer.GetAvailable(), 4);
}

TEST(ByteArray, RefusesWhatLiesOutsideItsArray)
{
    ByteArray buffer(6);
    buffer.WriteInt(-1);
    EXPECT_THROW(buffer.WriteInt(1), IndexError);
    EXPECT_THROW(buffer.WriteBean(Bytes{1}), IndexError);
    // Four bytes from index 3 would end at 7, past the capacity of 6.
    EXPECT_THROW(buffer.SetInt(3, 1), IndexError);
    EXPECT_EQ(buffer.Len(), 4);
    EXPECT_THROW(buffer.ReadStringUInt(), IndexError);
    // SetPos accepts these places and the read refuses them. Adding 4 to the last one would
    // overflow an int.
    for (const int place : {-1, 3, INT32_MAX}) {
        buffer.SetPos(place);
        EXPECT_THROW(buffer.ReadInt(), IndexError) << place;
    }
    buffer.SetLen(-2);
    EXPECT_THROW(buffer.WriteByte(1), IndexError);

    ByteArray large(70000);
    EXPECT_THAT([&] { large.WriteStringUShort(Bytes(65536)); }, ThrowsMessage<Error>(EndsWith("now is : 65536")));
    large.WriteStringUShort(Bytes(65535));
    // Two length bytes and 65535 of content: the refused call before has left nothing behind.
    EXPECT_EQ(large.Len(), 65537);
}

TEST(ByteArray, SharesAnArrayUntilItGrows)
{
    const auto bytes = std::make_shared<Bytes>(Bytes{1, 2, 3, 4});
    ByteArray buffer(bytes);
    buffer.ReadByte();
    // The copy takes over the read position as well, so its first read is at index 1.
    ByteArray view(buffer);
    (*bytes)[1] = 20;
    EXPECT_EQ(view.ReadByte(), 20);

    buffer.AutoExpand(false, 3);
    EXPECT_TRUE(buffer.IsFull());
    // Growing from 4 to 8 moves this buffer to a new array, while the view keeps the old one.
    buffer.AutoExpand(true, 0);
    EXPECT_THAT(buffer.GetBuf(0, buffer.GetSize()), ElementsAre(1, 20, 3, 4, 0, 0, 0, 0));
    EXPECT_EQ(view.GetSize(), 4);
}

} // namespace
} // namespace Zeph
