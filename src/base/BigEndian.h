#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

/// Integers and floats, most significant byte first, whatever the processor's order.
namespace Zeph::BigEndian {

template <class T>
using Encoded = std::array<uint8_t, sizeof(T)>;

template <class T>
constexpr Encoded<T> Encode(T value)
{
    auto bytes = std::bit_cast<Encoded<T>>(value);
    if constexpr (std::endian::native == std::endian::little) {
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
            std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
    }
    return bytes;
}

/// Reads `sizeof(T)` bytes, which the caller has made sure are there.
template <class T>
constexpr T Decode(const uint8_t* source)
{
    Encoded<T> bytes;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = source[std::endian::native == std::endian::little ? sizeof(T) - 1 - i : i];
    return std::bit_cast<T>(bytes);
}

} // namespace Zeph::BigEndian
