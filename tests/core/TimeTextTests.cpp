/*
 * Checks conversions between stamps, dates and texts, the texts for durations, and the clock
 * offset taken from a server time. Most checks compare fixed inputs with fixed results, while the
 * offset is compared with the running clock and so has a tolerance.
 */
#include "base/Error.h"
#include "core/time/TimeParse.h"
#include "core/time/TimeUtils.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace TimeParse;
using namespace TimeUtils;

TEST(TimeParse, ConvertsStampsDatesAndTexts)
{
    EXPECT_EQ(String2Timestamp("19700102 00:00:00"), 86400);
    EXPECT_EQ(DateTimeStr2TimeStamp("2024年03月05日07:08:09 and more"), 1709622489);
    // The offset is in hours: 07:08:09 less eight hours is 23:08:09 on the day before.
    EXPECT_EQ(TimeStamp2CertainDate(1709622489, -8), DateTime(2024, 3, 4, 23, 8, 9));
    // Part seconds are cut towards zero, so -1.5 gives -1 and not -2.
    EXPECT_EQ(DateTime2TimeStamp(TimeStampZero.AddSeconds(-1.5)), -1);
    EXPECT_THROW(DateTimeStr2TimeStamp("2024-03-05 07:08"), ArgumentError);
    EXPECT_THROW(DateTimeStr2TimeStamp("2024-13-05 07:08:09"), ArgumentError);
    EXPECT_THROW(DateTimeStr2TimeStamp("2024-xx-05 07:08:09"), FormatError);
    EXPECT_THROW(Timestamp2DateTime(INT64_MAX), ArgumentError);
}

TEST(TimeUtils, WritesDurations)
{
    // 86400 + 3600 + 60 + 1, one of each unit.
    constexpr int DayHourMinuteSecond = 90061;
    EXPECT_EQ(Seconds2Countdown(DayHourMinuteSecond), "25:01:01");
    EXPECT_EQ(Seconds2Countdown(3909, false), "05:09");
    EXPECT_EQ(TimeFormat(-61.5f), "-00:01:01");
    EXPECT_EQ(TimeFormat(360000), "100:00:00");
    EXPECT_EQ(TimeFormat(DayHourMinuteSecond, true), "1d01:01:01");
    // 3609 seconds are 1 hour, 0 minutes and 9 seconds, and the part that is zero is left out.
    EXPECT_EQ(TimeFormat2(3609), "01h09sec");
    EXPECT_EQ(TimeFormat2(2 * 86400, true), "2d");
    EXPECT_EQ(TimeFormat2(0.9f), "");
    // There is no hour part, so the 3661 seconds after the day show as 61:01.
    EXPECT_EQ(TimeFormat3(DayHourMinuteSecond, true), "1d61:01");
}

TEST(TimeUtils, EachSyncReplacesTheOffset)
{
    const int64_t serverTime = GetUnixTimeStamp() + 3600;
    SyncServerTime(serverTime);
    // Measured against the already shifted clock, a second sync would bring the offset back to
    // about 0.
    SyncServerTime(serverTime);
    EXPECT_NEAR(GetUnixTimeStamp() - serverTime, 0, 60);
    EXPECT_NEAR(DateOffset.load(), 3600, 60);
}

} // namespace
} // namespace Zeph
