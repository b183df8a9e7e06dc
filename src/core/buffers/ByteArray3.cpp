/*
 * Moves one position through a fixed array, with _length marking the end of the data that can be
 * read. Every write ends in WriteBytes, which checks the room, copies, and carries position and
 * length forward. The text writers check their whole size first, so a refused text leaves no count
 * behind.
 */
#include "core/buffers/ByteArray3.h"

#include "base/Error.h"
#include "base/Format.h"

#include <algorithm>
#include <cstring>

namespace Zeph {

ByteArray3& ByteArray3::GetByteArray()
{
    static uint8_t storage[4096];
    static ByteArray3 shared(storage);
    // Only the position is reset: length, contents and a closed state stay as the last user left
    // them.
    shared.SetPos(0);
    return shared;
}

String ByteArray3::ReadStringUInt()
{
    const int count = ReadInt();
    if (count < 0)
        throw ArgumentOutOfRangeError(Format("The length of a text cannot be {0}.", count));
    // ReadInt has succeeded, so _pos is at most _length and the subtraction cannot wrap.
    const ByteSpan present = _buf.subspan(_pos, std::min<size_t>(count, _length - _pos));
    _pos += count;
    return AsText(present);
}

void ByteArray3::WriteBytes(ByteSpan bytes)
{
    CheckRoom(bytes.size());
    if (bytes.empty())
        return;
    // The source may be a view into this same buffer. Copying before the gap is zeroed keeps a
    // source that lies in the gap intact.
    std::memmove(&_buf[_pos], bytes.data(), bytes.size());
    // A write beyond the data must not bring back what was there before Clear.
    if (_pos > _length)
        std::fill_n(&_buf[_length], _pos - _length, 0);
    // With 2 bytes of data and position 6, writing one byte zeroes bytes 2 to 5 and makes the
    // length 7.
    _pos += bytes.size();
    _length = std::max(_length, _pos);
}

void ByteArray3::WriteStringUInt(const String& str)
{
    const std::string utf8 = str.ToUtf8();
    CheckRoom(sizeof(int) + utf8.size());
    WriteInt(static_cast<int>(utf8.size()));
    WriteBytes(AsBytes(utf8));
}

void ByteArray3::WriteStringUShort(ByteSpan stringBytes)
{
    if (stringBytes.size() > UINT16_MAX)
        throw Error("the length of string must be less than 65535 bytes, now is : " + ToString(stringBytes.size()));
    CheckRoom(sizeof(uint16_t) + stringBytes.size());
    WriteUShort(static_cast<uint16_t>(stringBytes.size()));
    WriteBytes(stringBytes);
}

int ByteArray3::GetPos() const
{
    return static_cast<int>(std::min<size_t>(_pos, INT32_MAX));
}

void ByteArray3::SetPos(int pos)
{
    if (pos >= 0)
        _pos = pos;
}

void ByteArray3::Clear()
{
    _length = 0;
    _pos = 0;
}

void ByteArray3::ThrowUnreadable() const
{
    CheckOpen();
    throw EndOfStreamError("Unable to read beyond the end of the stream.");
}

void ByteArray3::CheckOpen() const
{
    if (_closed)
        throw InvalidOperationError("Cannot access a closed stream.");
}

void ByteArray3::CheckRoom(size_t count) const
{
    CheckOpen();
    if (_pos + count > _buf.size())
        throw NotSupportedError("Memory stream is not expandable.");
}

} // namespace Zeph
