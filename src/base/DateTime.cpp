#include "base/DateTime.h"

#include "base/Error.h"
#include "base/Format.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Zeph {
namespace {

namespace chrono = std::chrono;

constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;
constexpr int64_t DaysBeforeUnixEpoch = 719162;
constexpr int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TicksPerDay;
constexpr int64_t MaxTicks = 3652059 * TicksPerDay - 1;

[[noreturn]] void ThrowOutOfRange()
{
    throw ArgumentOutOfRangeError("The values describe an un-representable DateTime.");
}

bool IsBetween(int value, int least, int greatest)
{
    return value >= least && value <= greatest;
}

int64_t TicksOf(int year, int month, int day, int hour, int minute, int second)
{
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!IsBetween(year, 1, 9999) || !IsBetween(month, 1, 12) || !IsBetween(day, 1, 31) || !date.ok() ||
        !IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59))
        ThrowOutOfRange();
    const int64_t days = chrono::sys_days(date).time_since_epoch().count() + DaysBeforeUnixEpoch;
    return days * TicksPerDay + (hour * 3600 + minute * 60 + second) * DateTime::TicksPerSecond;
}

chrono::year_month_day DateOf(int64_t ticks)
{
    return chrono::sys_days(chrono::days(ticks / TicksPerDay - DaysBeforeUnixEpoch));
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind)
    : _data(static_cast<uint64_t>(ticks) | static_cast<uint64_t>(kind) << KindShift)
{
    if (ticks < 0 || ticks > MaxTicks)
        ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind)
{
}

DateTime DateTime::UnixEpoch()
{
    return DateTime(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow()
{
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return DateTime(UnixEpochTicks + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTimeKind DateTime::Kind() const
{
    // The fourth pattern is a local time in the hour that daylight saving repeats.
    return std::min(static_cast<DateTimeKind>(_data >> KindShift), DateTimeKind::Local);
}

int DateTime::Year() const
{
    return static_cast<int>(DateOf(Ticks()).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(DateOf(Ticks()).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(DateOf(Ticks()).day()));
}

DateTime DateTime::AddSeconds(double seconds) const
{
    constexpr int64_t MaxSeconds = MaxTicks / TicksPerSecond;
    if (!(std::abs(seconds) <= MaxSeconds))
        ThrowOutOfRange();
    return DateTime(Ticks() + std::llround(seconds * 1000) * (TicksPerSecond / 1000), Kind());
}

DateTime DateTime::ToLocalTime() const
{
    if (Kind() == DateTimeKind::Local)
        return *this;
    const time_t seconds = Ticks() / TicksPerSecond - UnixEpochTicks / TicksPerSecond;
    tm local{};
    localtime_r(&seconds, &local);
    return DateTime(std::clamp<int64_t>(Ticks() + local.tm_gmtoff * TicksPerSecond, 0, MaxTicks), DateTimeKind::Local);
}

String DateTime::ToString() const
{
    return Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

} // namespace Zeph
