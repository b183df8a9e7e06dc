/*
 * Checks text formatting, number parsing and date handling against literal results, mostly in
 * tables of cases. The expected strings follow .NET's format conventions. Parsing has to tell
 * malformed text, a FormatError, from a well-formed number that does not fit, an OverflowError.
 */
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"

#include <cmath>
#include <gmock/gmock.h>

namespace Zeph {
namespace {

TEST(Format, FillsPlaceholdersAndKeepsEscapedBraces)
{
    // Doubled braces give one literal brace, so {{{2}}} is a brace, argument 2 and a brace. A
    // width of 3 pads on the left and -3 on the right.
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}} [{0,3}|{0,-3}]", 'a', u"中", true), "中a中 {True} [  a|a  ]");
    // Null and an empty optional give no text, and a numeric format on a text argument is ignored.
    EXPECT_EQ(Format("{0}|{1}|{2:D2}", nullptr, std::optional<String>(), "text"), "||text");
    // Only argument 0 is supplied, so "{1}" is refused as well. The long width does not fit an
    // int, and Q is no known format.
    for (const char* malformed : {"{", "}", "{0", "{}", "{a}", "{-1}", "{1}", "{0,}", "{0,99999999999}", "{0:Q}"})
        EXPECT_THROW(Format(malformed, 1), FormatError) << malformed;
    EXPECT_THROW(Format("{0:D}", 1.5f), FormatError);
}

TEST(Format, WritesNumbersAsScriptCodeDoes)
{
    // By default a float shows at most 7 significant digits and a double 15, while "R" writes as
    // many as restore the value. So 1234567 stays plain and 12345678 turns to 1.234568E+07. Halves
    // round away from zero on the shortened decimal digits: 2.675f is stored slightly below 2.675
    // but still gives 2.68.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {INT64_MIN, "", "-9223372036854775808"},
        {-5, "D2", "-05"},
        {uint8_t{10}, "X2", "0A"},
        {0x1F600, "x4", "1f600"},
        {-1, "X", "FFFFFFFF"},
        {1234567, "N0", "1,234,567"},
        {1200, "F1", "1200.0"},
        {7, "000", "007"},
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.3333333"},
        {1.0f / 3, "R", "0.333333343"},
        {1.0 / 3, "", "0.333333333333333"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {-0.0f, "", "0"},
        {NAN, "F2", "NaN"},
        {-INFINITY, "", "-Infinity"},
        {2.675f, "f2", "2.68"},
        {2.5, "F0", "3"},
        {99.999f, "f2", "100.00"},
        {0.005, "F2", "0.01"},
        {-0.004, "F2", "0.00"},
        {1234.5, "E2", "1.23E+003"},
        {0.125, "P1", "12.5 %"},
        {1.5f, ".00", "1.50"},
        {0.5f, ".00", ".50"},
        {999.96f, ".0", "1000.0"},
        {1234.5f, "#,0.##", "1,234.5"},
        {-0.256, "0.#%", "-25.6%"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(ToString(value, format), expected) << format;
}

TEST(Parse, TellsMalformedNumbersFromTooLargeOnes)
{
    EXPECT_EQ(ParseInt(" +007\n"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseHex("1f600"), 0x1F600U);
    EXPECT_THROW(ParseInt("2147483648"), OverflowError);
    // The last text is both too long and malformed, and malformed has to win. Digits outside ASCII
    // are refused too.
    for (const char* malformed : {"", " ", "-", "+-1", "1.0", "1 2", "0x1", "٣", "99999999999x"}) {
        EXPECT_THROW(ParseInt(malformed), FormatError) << malformed;
        EXPECT_EQ(TryParseLong(malformed), std::nullopt) << malformed;
    }

    EXPECT_EQ(ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(ParseFloat("-.5e1"), -5.0f);
    // A value too small for a double becomes zero, whereas one too large throws.
    EXPECT_EQ(ParseDouble("1e-999"), 0.0);
    EXPECT_THROW(ParseFloat("1e39"), OverflowError);
    for (const char* malformed : {"", ".", ",1", "1e", "inf", "1.5f", "1.2,3"})
        EXPECT_THROW(ParseFloat(malformed), FormatError) << malformed;
}

TEST(DateTime, ConvertsBetweenTicksCalendarAndZone)
{
    // POSIX counts zones westward, so "CST-8" lies eight hours ahead of UTC. The C library takes
    // up the change with tzset.
    setenv("TZ", "CST-8", 1);
    tzset();
    const DateTime leapDay = DateTime::UnixEpoch().AddSeconds(1709240400);
    EXPECT_EQ(leapDay, DateTime(2024, 2, 29, 21));
    // 21:00 UTC plus eight hours is 05:00 on the next day. The second conversion must not shift
    // the time again.
    EXPECT_EQ(leapDay.ToLocalTime().ToLocalTime().ToString(), "03/01/2024 05:00:00");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), 3155378975990000000);
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    // 257 would become month 1 if it were cut to eight bits before the check.
    EXPECT_THROW(DateTime(2023, 257, 1), ArgumentError);
    for (const double seconds : {-1e11, 1e300, double{NAN}})
        EXPECT_THROW((void)leapDay.AddSeconds(seconds), ArgumentError);
}

TEST(DateTime, ParsesOnlyWhatFollowsThePattern)
{
    const DateTime expected(2024, 3, 5, 19, 8, 9);
    EXPECT_EQ(DateTime::ParseExact("20240305 19:08:09", "yyyyMMdd HH:mm:ss"), expected);
    EXPECT_EQ(DateTime::ParseExact("5 Mar 24 at 7:8:9 PM", "d MMM yy 'at' h:m:s tt"), expected);
    // 21:08:09 at two hours ahead of UTC is 19:08:09 UTC, and a parsed offset gives local time.
    EXPECT_EQ(DateTime::ParseExact("2024-03-05T21:08:09.25+02:00", "yyyy-MM-dd\\THH:mm:ss.ffzzz"),
        expected.AddSeconds(0.25).ToLocalTime());
    for (const char* text : {"", "2024035", "20241305", "20240230", "20240305 ", "2024-3-5"})
        EXPECT_THROW(DateTime::ParseExact(text, "yyyyMMdd"), FormatError) << text;
    // Here the pattern is at fault, with a quote that is not closed, and it raises the same error
    // as bad text.
    EXPECT_THROW(DateTime::ParseExact("2024", "yyyy'"), FormatError);
}

} // namespace
} // namespace Zeph
