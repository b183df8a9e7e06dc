#pragma once

#include "base/String.h"

#include <cstdint>

namespace Zeph {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment between the years 1 and 9999, in ticks of 100 ns, laid out like the CLI's type of this name. Whatever
/// would leave that range throws ArgumentOutOfRangeError. Comparisons look at the ticks only.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UnixEpoch();
    /// The device's calendar clock, which is not the engine's frame clock.
    static DateTime UtcNow();
    static DateTime Now();

    /// Reads a text that follows a custom pattern ("yyyy-MM-dd HH:mm:ss") under the invariant culture, or throws
    /// FormatError. A text with a zone gives a local time.
    static DateTime ParseExact(StringArg text, StringArg pattern);

    int64_t Ticks() const { return static_cast<int64_t>(_data & TicksMask); }
    DateTimeKind Kind() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks() / TicksPerSecond / 3600 % 24); }
    int Minute() const { return static_cast<int>(Ticks() / TicksPerSecond / 60 % 60); }
    int Second() const { return static_cast<int>(Ticks() / TicksPerSecond % 60); }

    /// Rounds the seconds to whole milliseconds.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    /// An unspecified time is taken as UTC.
    [[nodiscard]] DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss".
    String ToString() const;

    bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }

private:
    static constexpr int KindShift = 62;
    static constexpr uint64_t TicksMask = (uint64_t{1} << KindShift) - 1;

    uint64_t _data = 0;
};

} // namespace Zeph
