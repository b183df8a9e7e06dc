#pragma once

#include "base/Error.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Arithmetic that is defined for every input, for numbers that come from scripts, servers or files.

namespace Zeph {

/// Truncates toward zero; saturates at the type's limits, and NaN gives 0.
template <std::integral Integer, std::floating_point Real>
constexpr Integer SaturatingCast(Real value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<Real>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<Real>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

/// Halves go to the even neighbour: 0.5 gives 0, and 1.5 and 2.5 give 2.
template <std::floating_point Real>
Real RoundHalfEven(Real value)
{
    return std::nearbyint(value);
}

constexpr int TruncateToInt(double value)
{
    return SaturatingCast<int>(value);
}
constexpr int64_t TruncateToLong(double value)
{
    return SaturatingCast<int64_t>(value);
}
inline int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}
/// Rounds halves to even.
inline int RoundToInt(double value)
{
    return TruncateToInt(RoundHalfEven(value));
}

template <std::integral Integer>
constexpr Integer WrappingAdd(Integer left, std::type_identity_t<Integer> right)
{
    return static_cast<Integer>(static_cast<uint64_t>(left) + static_cast<uint64_t>(right));
}

template <std::integral Integer>
constexpr Integer WrappingSubtract(Integer left, std::type_identity_t<Integer> right)
{
    return static_cast<Integer>(static_cast<uint64_t>(left) - static_cast<uint64_t>(right));
}

template <std::integral Integer>
constexpr Integer WrappingMultiply(Integer left, std::type_identity_t<Integer> right)
{
    return static_cast<Integer>(static_cast<uint64_t>(left) * static_cast<uint64_t>(right));
}

/// Throws DivideByZeroError, or OverflowError for the least value divided by -1.
template <std::signed_integral Integer>
Integer CheckedDivide(Integer dividend, std::type_identity_t<Integer> divisor)
{
    if (divisor == 0)
        throw DivideByZeroError("Attempted to divide by zero.");
    if (divisor == -1 && dividend == std::numeric_limits<Integer>::min())
        throw OverflowError("Arithmetic operation resulted in an overflow.");
    return dividend / divisor;
}

/// Has the dividend's sign, and throws what CheckedDivide throws.
template <std::signed_integral Integer>
Integer CheckedRemainder(Integer dividend, std::type_identity_t<Integer> divisor)
{
    return dividend - CheckedDivide(dividend, divisor) * divisor;
}

/// An element of an array or vector; throws IndexError outside it.
template <typename Container>
decltype(auto) At(Container& container, int64_t index)
{
    if (static_cast<uint64_t>(index) >= std::size(container))
        throw IndexError("Index was outside the bounds of the array.");
    return container[static_cast<size_t>(index)];
}

} // namespace Zeph
