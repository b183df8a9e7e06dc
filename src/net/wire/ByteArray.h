#pragma once

#include "base/BigEndian.h"
#include "base/Bytes.h"

#include <memory>

namespace Zeph {

/// A big-endian frame buffer: writes append at Len, and reads start at the position. Only AutoExpand grows it. A write
/// or read past the end of the backing array throws an index error and changes nothing; reads do not stop at Len.
/// One thread at a time.
class ByteArray {
public:
    explicit ByteArray(int capacity);
    /// Shares the array, all of which counts as written.
    explicit ByteArray(std::shared_ptr<Bytes> message) { SetBuf(std::move(message)); }
    /// Shares the other's array in the same way, and starts at its position.
    explicit ByteArray(const ByteArray& bArray) : _buf(bArray._buf), _len(GetSize()), _pos(bArray._pos) {}
    ByteArray& operator=(const ByteArray&) = default;

    void SetBuf(std::shared_ptr<Bytes> message);
    /// Resets both cursors and keeps the bytes.
    void Clear() { _len = _pos = 0; }
    /// Grows to exactly `targetSize`, or for 0 to twice the size. Never shrinks.
    void AutoExpand(bool needCopyOldData, int targetSize = 0);
    /// Moves the unread bytes to the front.
    void Shrink();

    int Len() const { return _len; }
    void SetLen(int len) { _len = len; }
    int GetPos() const { return _pos; }
    void SetPos(int p) { _pos = p; }
    void Offset(int offset);
    int GetSize() const { return static_cast<int>(_buf->size()); }
    int GetFreeSize() const;
    int GetAvailable() const;
    bool IsFull() const { return _len >= GetSize(); }

    /// The backing array itself, until it is replaced.
    std::span<uint8_t> GetBuf() const { return *_buf; }
    /// These three copy.
    Bytes GetBuf(int offset, int len) const;
    Bytes GetRealBuf() const { return GetBuf(0, _len); }
    Bytes GetLeftBytesByLength(int length) const { return GetBuf(_pos, length); }
    /// The written bytes, as in "[1 ,ff ,0]".
    String ToHexString() const;

    void WriteByte(uint8_t b) { Write(b); }
    void WriteBool(bool b) { WriteByte(b ? 1 : 0); }
    /// The low 16 bits.
    void WriteShort(int value) { Write(static_cast<uint16_t>(value)); }
    void WriteUShort(uint16_t value) { Write(value); }
    void WriteInt(int i) { Write(i); }
    void WriteLong(int64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteBytes(ByteSpan bytes) { Append({}, bytes); }
    /// After the low 16 bits of the length.
    void WriteBean(ByteSpan bytes);
    /// After a 16-bit length; throws for more than 65535 bytes.
    void WriteStringUShort(ByteSpan stringBytes);
    /// UTF-8, after a 32-bit length.
    void WriteStringUInt(const String& str);
    /// Moves no cursor.
    void SetInt(int offset, int value);

    uint8_t ReadByte() { return Read<uint8_t>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    int ReadInt() { return Read<int>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    float ReadFloat() { return Read<float>(); }
    void ReadBytes(int len, std::span<uint8_t> bytes);
    String ReadStringUInt();

private:
    void Append(ByteSpan prefix, ByteSpan bytes);
    ByteSpan Take(int count);

    template <class T>
    void Write(T value)
    {
        WriteBytes(BigEndian::Encode(value));
    }

    template <class T>
    T Read()
    {
        return BigEndian::Decode<T>(Take(sizeof(T)).data());
    }

    std::shared_ptr<Bytes> _buf;
    int _len = 0;
    int _pos = 0;
};

} // namespace Zeph
