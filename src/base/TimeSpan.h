#pragma once

#include <compare>
#include <cstdint>

namespace Zeph {

/// A duration in ticks of 100 ns, laid out like the CLI's type of this name.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;

    int64_t Ticks = 0;

    static constexpr TimeSpan FromMilliseconds(int milliseconds) { return {milliseconds * TicksPerMillisecond}; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    auto operator<=>(const TimeSpan&) const = default;
};

} // namespace Zeph
