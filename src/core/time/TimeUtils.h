#pragma once

#include "base/DateTime.h"

#include <atomic>

/// The game server's clock, and texts for durations. Any thread.
namespace Zeph::TimeUtils {

/// Server time minus device time, in seconds.
inline std::atomic<int64_t> DateOffset = 0;

/// The server's unix time, in seconds.
int64_t GetUnixTimeStamp();
void SyncServerTime(int64_t serverTime);
/// Local time; DateOffset is not applied.
DateTime UnixTimestampToDateTime(double timestamp);

// The durations are seconds, rounded down. `toDay` splits off whole days ("1d...").

/// "01:05:09".
String TimeFormat(float ts, bool toDay = false);
/// "01h05min09sec", without the components that are 0.
String TimeFormat2(float ts, bool toDay = false);
/// "65:09".
String TimeFormat3(float ts, bool toDay = false);

} // namespace Zeph::TimeUtils
