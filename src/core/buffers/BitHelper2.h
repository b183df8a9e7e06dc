#pragma once

#include "base/Bytes.h"

namespace Zeph {

/// A set of bits, most significant first. Indexes start at 1 and wrap around the capacity; one that is not positive or
/// is a multiple of the capacity addresses no bit and throws IndexError. Not locked.
class BitHelper2 {
public:
    explicit BitHelper2(int capacity);
    /// Works on `data` in place, which must outlive this object.
    explicit BitHelper2(std::span<uint8_t> data);
    BitHelper2(const BitHelper2&) = delete;
    BitHelper2& operator=(const BitHelper2&) = delete;

    ByteSpan Data() const { return _data; }

    void SetBit(int index, bool one);
    bool IsBitOne(int index) const;
    void Clear();

private:
    int64_t BitOf(int index) const;

    Bytes _owned;
    std::span<uint8_t> _data;
    int64_t _capacity;
};

} // namespace Zeph
