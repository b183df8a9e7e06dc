#pragma once

#include "base/DateTime.h"

/// Conversions between unix time stamps (seconds), dates and date texts. Any thread.
namespace Zeph::TimeParse {

inline const DateTime TimeStampZero = DateTime::UnixEpoch();
constexpr int64_t TicksPerSecond = DateTime::TicksPerSecond;
constexpr StringView DATEFORMAT = u"yyyyMMdd HH:mm:ss";
constexpr StringView SHORTDATEFORMAT = u"yyyyMMdd";

DateTime Timestamp2DateTime(int64_t time);
DateTime Timestamp2LocalDateTime(int64_t time);
/// The wall-clock time `tz` hours east of UTC, still marked as UTC.
DateTime TimeStamp2CertainDate(int64_t ts, int tz);

/// Reads every date as UTC, whatever its kind.
int64_t DateTime2TimeStamp(DateTime dt);
/// Reads "2024-03-05 07:08:09" by position, with separators of any kind, as UTC.
int64_t DateTimeStr2TimeStamp(const String& str);
int64_t String2Timestamp(const String& data, const String& pattern = DATEFORMAT);

/// "26:03:09", or without hours only the minutes within the hour and the seconds.
String Seconds2Countdown(int time, bool hasHours = true);

} // namespace Zeph::TimeParse
