#pragma once

#include "base/BigEndian.h"
#include "base/Bytes.h"

#include <optional>

namespace Zeph {

/// Reads and writes big-endian values and UTF-8 texts at one position in an array that never grows. Reading past the
/// data throws EndOfStreamError; writing past the array throws NotSupportedError and writes nothing. Not locked.
class ByteArray3 {
public:
    /// Works on `msg` in place, which must outlive this object.
    explicit ByteArray3(std::span<uint8_t> msg) : _buf(msg), _length(msg.size()) {}

    /// One shared instance over 4096 bytes, set back to position 0.
    static ByteArray3& GetByteArray();

    int ReadInt() { return Read<int>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    float ReadFloat() { return Read<float>(); }
    /// A count beyond the data gives the text that remains, and still advances by the whole count.
    String ReadStringUInt();

    void WriteInt(int i) { WriteBytes(BigEndian::Encode(i)); }
    void WriteShort(int value) { WriteUShort(static_cast<uint16_t>(value)); }
    void WriteUShort(uint16_t value) { WriteBytes(BigEndian::Encode(value)); }
    void WriteLong(int64_t value) { WriteBytes(BigEndian::Encode(value)); }
    void WriteByte(uint8_t b) { WriteBytes({&b, 1}); }
    void WriteBool(bool b) { WriteByte(b ? 1 : 0); }
    void WriteFloat(float value) { WriteBytes(BigEndian::Encode(value)); }
    void WriteBytes(ByteSpan bytes);
    void WriteStringUInt(const String& str);
    /// Both write a 16-bit count and the bytes, and refuse more than 65535.
    void WriteStringUShort(ByteSpan stringBytes);
    void WriteBean(ByteSpan bytes) { WriteStringUShort(bytes); }

    int GetPos() const;
    /// A negative position is ignored.
    void SetPos(int pos);
    std::span<uint8_t> GetBuf() const { return _buf; }
    /// Leaves nothing to read; writing starts again at 0.
    void Clear();
    /// Every later read and write throws InvalidOperationError.
    void Close() { _closed = true; }

private:
    template <class T>
    T Read()
    {
        if (_closed || _pos + sizeof(T) > _length)
            ThrowUnreadable();
        _pos += sizeof(T);
        return BigEndian::Decode<T>(&_buf[_pos - sizeof(T)]);
    }

    [[noreturn]] void ThrowUnreadable() const;
    void CheckOpen() const;
    void CheckRoom(size_t count) const;

    std::span<uint8_t> _buf;
    size_t _length;
    size_t _pos = 0;
    bool _closed = false;
};

} // namespace Zeph
