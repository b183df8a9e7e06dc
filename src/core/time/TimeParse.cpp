/*
 * Treats time stamps as offsets from the unix epoch; the two text readers build a date and pass it
 * to DateTime2TimeStamp.
 */
#include "core/time/TimeParse.h"

#include "base/Format.h"
#include "base/Parse.h"

namespace Zeph::TimeParse {

DateTime Timestamp2DateTime(int64_t time)
{
    return TimeStampZero.AddSeconds(static_cast<double>(time));
}

DateTime Timestamp2LocalDateTime(int64_t time)
{
    return Timestamp2DateTime(time).ToLocalTime();
}

DateTime TimeStamp2CertainDate(int64_t ts, int tz)
{
    return Timestamp2DateTime(ts).AddSeconds(tz * 3600.0);
}

int64_t DateTime2TimeStamp(DateTime dt)
{
    // The division cuts toward zero: 1.9 seconds after the epoch gives 1, and 1.9 before it gives
    // -1.
    return (dt.Ticks() - TimeStampZero.Ticks()) / TicksPerSecond;
}

int64_t DateTimeStr2TimeStamp(const String& str)
{
    const auto field = [&](int start, int length = 2) { return ParseInt(str.Substring(start, length)); };
    return DateTime2TimeStamp({field(0, 4), field(5), field(8), field(11), field(14), field(17), DateTimeKind::Utc});
}

int64_t String2Timestamp(const String& data, const String& pattern)
{
    return DateTime2TimeStamp(DateTime::ParseExact(data, pattern));
}

String Seconds2Countdown(int time, bool hasHours)
{
    // The arguments are seconds, minutes, hours: 93789 gives 9, 3 and 26, so "26:03:09", or
    // "03:09" without hours.
    return Format(hasHours ? u"{2:D2}:{1:D2}:{0:D2}" : u"{1:D2}:{0:D2}", time % 60, time / 60 % 60, time / 3600);
}

} // namespace Zeph::TimeParse
