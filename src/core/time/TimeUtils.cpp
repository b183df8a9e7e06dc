/*
 * Keeps a server clock as an offset from the device clock, and turns second counts into text.
 * SyncServerTime stores the offset that GetUnixTimeStamp adds back, so the result runs on with the
 * device clock between syncs. The three formatters share Duration, which splits off the sign and
 * days first.
 */
#include "core/time/TimeUtils.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "core/time/TimeParse.h"

namespace Zeph::TimeUtils {
namespace {

constexpr float SecondsPerDay = 86400;

struct Duration {
    // With toDay, 90061 becomes the prefix "1d" and a Rest of 3661, which TimeFormat shows as
    // "1d01:01:01". The sign goes into Prefix first, so Rest is never negative and the parts need
    // no sign handling.
    Duration(float ts, bool toDay) : Prefix(ts < 0 ? u"-" : u""), Rest(std::abs(ts))
    {
        const int64_t days = toDay ? TruncateToLong(Rest / SecondsPerDay) : 0;
        if (days > 0) {
            Prefix += Format("{0}d", days);
            Rest = std::fmod(Rest, SecondsPerDay);
        }
    }

    // Not wrapped at 24: without toDay, 90061 seconds give 25 hours.
    int64_t Hours() const { return TruncateToLong(Rest / 3600); }
    int64_t TotalMinutes() const { return TruncateToLong(Rest / 60); }
    int64_t Minutes() const { return TruncateToLong(std::fmod(Rest, 3600.0f) / 60); }
    int64_t Seconds() const { return TruncateToLong(std::fmod(Rest, 60.0f)); }

    /// The sign and the days.
    String Prefix;
    float Rest;
};

int64_t DeviceTime()
{
    return TimeParse::DateTime2TimeStamp(DateTime::UtcNow());
}

} // namespace

int64_t GetUnixTimeStamp()
{
    return WrappingAdd(DeviceTime(), DateOffset);
}

void SyncServerTime(int64_t serverTime)
{
    // If the server says 1000 and the device 940, the offset is 60; ten device seconds later
    // GetUnixTimeStamp gives 1010.
    DateOffset = WrappingSubtract(serverTime, DeviceTime());
}

DateTime UnixTimestampToDateTime(double timestamp)
{
    return DateTime::UnixEpoch().AddSeconds(timestamp).ToLocalTime();
}

String TimeFormat(float ts, bool toDay)
{
    const Duration duration(ts, toDay);
    return Format("{0}{1:D2}:{2:D2}:{3:D2}", duration.Prefix, duration.Hours(), duration.Minutes(), duration.Seconds());
}

String TimeFormat2(float ts, bool toDay)
{
    const auto part = [](int64_t count, const char* unit) {
        return count > 0 ? ToString(count, "D2") + unit : String();
    };
    const Duration duration(ts, toDay);
    return duration.Prefix + part(duration.Hours(), "h") + part(duration.Minutes(), "min") +
        part(duration.Seconds(), "sec");
}

String TimeFormat3(float ts, bool toDay)
{
    const Duration duration(ts, toDay);
    return Format("{0}{1:D2}:{2:D2}", duration.Prefix, duration.TotalMinutes(), duration.Seconds());
}

} // namespace Zeph::TimeUtils
