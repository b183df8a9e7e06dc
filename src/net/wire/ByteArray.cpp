/*
 * A byte buffer with two positions: writes append at _len, and reads advance _pos. Appends pass
 * through Append, which never grows the array, so callers make room with AutoExpand or Shrink
 * first. Lengths and integers are written in big-endian order.
 */
#include "net/wire/ByteArray.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Slice.h"

#include <algorithm>

namespace Zeph {

ByteArray::ByteArray(int capacity)
{
    if (capacity < 0)
        throw ArgumentOutOfRangeError("A buffer's capacity cannot be negative.");
    _buf = std::make_shared<Bytes>(capacity);
}

void ByteArray::SetBuf(std::shared_ptr<Bytes> message)
{
    if (!message)
        throw ArgumentNullError("A buffer needs an array.");
    _buf = std::move(message);
    // The whole new array counts as content, ready to be read from its start.
    _len = GetSize();
    _pos = 0;
}

void ByteArray::AutoExpand(bool needCopyOldData, int targetSize)
{
    // A target of 0 doubles the size, so 1024 becomes 2048. The 64-bit sum lets a result above
    // INT32_MAX be detected instead of wrapping.
    const int64_t size = targetSize != 0 ? targetSize : 2 * int64_t{GetSize()};
    if (size <= GetSize())
        return;
    if (size > INT32_MAX)
        throw OverflowError("The buffer cannot grow any further.");
    auto larger = std::make_shared<Bytes>(size);
    if (needCopyOldData)
        std::copy(_buf->begin(), _buf->end(), larger->begin());
    // _len and _pos stay as they are, with or without the copy. Other holders of the old array
    // keep it and do not see later writes.
    _buf = std::move(larger);
}

// With _pos 4 and _len 10, six bytes move to the front, _len becomes 6 and four bytes are gained
// for writing. The ranges may overlap, which a forward copy to a lower address allows.
void ByteArray::Shrink()
{
    if (_pos <= 0)
        return;
    const ByteSpan unread = Slice(GetBuf(), _pos, GetAvailable());
    std::copy(unread.begin(), unread.end(), _buf->begin());
    _len = static_cast<int>(unread.size());
    _pos = 0;
}

void ByteArray::Offset(int offset)
{
    _pos = WrappingAdd(_pos, offset);
}

int ByteArray::GetFreeSize() const
{
    return WrappingSubtract(GetSize(), _len);
}

int ByteArray::GetAvailable() const
{
    return WrappingSubtract(_len, _pos);
}

Bytes ByteArray::GetBuf(int offset, int len) const
{
    const ByteSpan bytes = Slice(GetBuf(), offset, len);
    return {bytes.begin(), bytes.end()};
}

String ByteArray::ToHexString() const
{
    std::vector<String> digits;
    for (const uint8_t byte : Slice(GetBuf(), 0, _len))
        digits.push_back(ToString(byte, "x"));
    return "[" + String::Join(" ,", digits) + "]";
}

void ByteArray::WriteBean(ByteSpan bytes)
{
    Append(BigEndian::Encode(static_cast<uint16_t>(bytes.size())), bytes);
}

void ByteArray::WriteStringUShort(ByteSpan stringBytes)
{
    // 65535 is the largest length that the two-byte prefix can hold; 65536 throws before anything
    // is written.
    if (stringBytes.size() > UINT16_MAX)
        throw Error("the length of string must be less than 65535 bytes, now is : " + ToString(stringBytes.size()));
    WriteBean(stringBytes);
}

void ByteArray::WriteStringUInt(const String& str)
{
    // The prefix counts UTF-8 bytes, not characters: "城池" is written as the number 6 and six
    // bytes.
    const std::string utf8 = str.ToUtf8();
    Append(BigEndian::Encode(static_cast<uint32_t>(utf8.size())), AsBytes(utf8));
}

// Overwrites four bytes in place and moves neither position, so a length can be filled in once the
// body is known.
void ByteArray::SetInt(int offset, int value)
{
    const auto bytes = BigEndian::Encode(value);
    std::copy(bytes.begin(), bytes.end(), Slice(GetBuf(), offset, sizeof value).begin());
}

void ByteArray::ReadBytes(int len, std::span<uint8_t> bytes)
{
    const std::span<uint8_t> target = Slice(bytes, 0, len);
    std::copy_n(Take(len).begin(), len, target.begin());
}

String ByteArray::ReadStringUInt()
{
    return AsText(Take(ReadInt()));
}

void ByteArray::Append(ByteSpan prefix, ByteSpan bytes)
{
    const int64_t count = std::ssize(prefix) + std::ssize(bytes);
    // Prefix and bytes are checked together, so a failure leaves no prefix without its data. With
    // 6 bytes free, 4 + 3 throws and _len is unchanged.
    if (count > GetFreeSize())
        throw IndexError(
            Format("{0} more bytes do not fit into a buffer of {1} that holds {2}.", count, GetSize(), _len));
    const std::span<uint8_t> target = Slice(GetBuf(), _len, count);
    std::copy(bytes.begin(), bytes.end(), std::copy(prefix.begin(), prefix.end(), target.begin()));
    _len += static_cast<int>(count);
}

// The result is a view into the array, not a copy, so use it before Shrink or a write changes
// those bytes.
ByteSpan ByteArray::Take(int count)
{
    const ByteSpan bytes = Slice(GetBuf(), _pos, count);
    _pos += count;
    return bytes;
}

} // namespace Zeph
