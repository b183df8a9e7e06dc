/*
 * Keeps bits in its own bytes or the caller's; either way the methods work through one view,
 * _data. Each access turns its index into a bit number with BitOf, then into a byte and a mask.
 */
#include "core/buffers/BitHelper2.h"

#include "base/Error.h"
#include "base/Format.h"

#include <algorithm>

namespace Zeph {
namespace {

uint8_t MaskOf(int64_t bit)
{
    return 0x80 >> (bit % 8);
}

} // namespace

BitHelper2::BitHelper2(int capacity) : _capacity(capacity)
{
    if (capacity < 0)
        throw ArgumentOutOfRangeError("The capacity cannot be negative.");
    _owned.resize((_capacity + 7) / 8);
    _data = _owned;
}

BitHelper2::BitHelper2(std::span<uint8_t> data) : _data(data), _capacity(8 * std::ssize(data)) {}

void BitHelper2::SetBit(int index, bool one)
{
    const int64_t bit = BitOf(index);
    uint8_t& byte = _data[bit / 8];
    byte = one ? byte | MaskOf(bit) : byte & ~MaskOf(bit);
}

bool BitHelper2::IsBitOne(int index) const
{
    const int64_t bit = BitOf(index);
    return (_data[bit / 8] & MaskOf(bit)) != 0;
}

void BitHelper2::Clear()
{
    std::fill(_data.begin(), _data.end(), 0);
}

int64_t BitHelper2::BitOf(int index) const
{
    // A zero capacity is tested first, since the remainder would divide by it.
    if (_capacity == 0 || index % _capacity <= 0)
        throw IndexError(Format("Index {0} addresses no bit in a set of {1}.", index, _capacity));
    // In a set of 16, index 10 is bit 9: byte 1, mask 0x40. Index 26 wraps to the same bit.
    return index % _capacity - 1;
}

} // namespace Zeph
