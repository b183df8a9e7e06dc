/*
 * Checks the UTF-16 string type, its character data and map, the error type and the numeric
 * conversions, with the stress on edges: broken encodings, ranges that end at or beyond the text,
 * and values that do not fit their target.
 */
#include "base/Error.h"
#include "base/Numeric.h"
#include "base/StringMap.h"
#include "base/Unicode.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(String, CountsUtf16UnitsAndSurvivesBrokenEncodings)
{
    const String text = "aé中😀";
    EXPECT_EQ(text, u"a\u00E9\u4E2D\U0001F600");
    // The emoji counts as two units, so the length is 5, and a cut after 4 leaves half a pair,
    // which becomes U+FFFD in UTF-8.
    EXPECT_EQ(text.Length(), 5);
    EXPECT_EQ(text.ToUtf8(), "aé中😀");
    EXPECT_EQ(text.Substring(0, 4).ToUtf8(), "aé中\uFFFD");
    // The literal is split because a hex escape would otherwise take the "b" as another digit. The
    // truncated sequence at the end gives one replacement, not one for each byte.
    EXPECT_EQ(String("a\xFF"
                     "b\xE4\xB8"),
        u"a\uFFFDb\uFFFD");
    EXPECT_EQ(String("\xC0\xAF"), u"\uFFFD\uFFFD") << "an overlong slash must not become a slash";
    EXPECT_EQ(String::FromCodePoint(0x1F600), "😀");
}

TEST(String, RefusesIndexesAndRangesOutsideTheText)
{
    const String text = "abc";
    // A substring may start at the very end and is then empty, but there is no character to index
    // there.
    EXPECT_EQ(text.Substring(3), "");
    EXPECT_THROW(text[3], IndexError);
    EXPECT_THROW(text[-1], IndexError);
    EXPECT_THROW((void)text.Substring(4), ArgumentError);
    // 1 + INT32_MAX overflows, so the range check must not rely on that sum.
    EXPECT_THROW((void)text.Substring(1, INT32_MAX), ArgumentError);
    EXPECT_THROW((void)text.Remove(1, -1), ArgumentError);
    EXPECT_THROW(text.IndexOf('a', 4), ArgumentError);
    EXPECT_THROW((void)text.Replace("", "x"), ArgumentError);
}

TEST(String, SplitsReplacesAndTrims)
{
    EXPECT_THAT(String("a,,b,").Split(','), ElementsAre("a", "", "b", ""));
    // Splitting empty text gives one empty part, not none.
    EXPECT_THAT(String().Split(','), ElementsAre(""));
    EXPECT_THAT(String("a##b#c").Split("##"), ElementsAre("a", "b#c"));
    EXPECT_THAT(String(";a,b;").SplitAny(",;", SplitOptions::RemoveEmptyEntries), ElementsAre("a", "b"));
    // The scan moves on behind each replacement, so the new "a" does not join the remaining one
    // for another match.
    EXPECT_EQ(String("aaa").Replace("aa", "a"), "aa");
    EXPECT_EQ(String(u"\u3000 a b\u00A0\n").Trim(), "a b");
    EXPECT_EQ(String("//a/").TrimStart('/'), "a/");
    EXPECT_EQ(String("ÄB").ToLower().Insert(1, "中").PadLeft(4, u'0'), "0ä中b");
    EXPECT_EQ(Unicode::CategoryOf(u'«'), Unicode::Category::InitialQuotePunctuation);
    EXPECT_EQ(Unicode::CategoryOf(0xD83D), Unicode::Category::Surrogate);
}

TEST(String, MapsAreSearchedWithoutAllocating)
{
    const StringMap<int> map = {{"a key longer than any small buffer", 1}};
    // The counter starts after the map is built, since building it allocates.
    const Testing::AllocationCounter allocations;
    // The result is kept in a variable and the count is checked first, so the lookups are the only
    // work counted. The key is sought both as UTF-16 and as narrow text.
    const bool found =
        map.contains(u"a key longer than any small buffer") && map.contains("a key longer than any small buffer");
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(found);
}

TEST(Error, KeepsItsKindCauseAndScriptOriginThroughACopy)
{
    // The copy has the base type, yet Throw must still raise the original kind, which is caught
    // here as an IoError.
    const Error copy = FileNotFoundError("outer", FormatError("inner"));
    EXPECT_THROW(copy.Throw(), IoError);
    EXPECT_EQ(copy.Summary(), "FileNotFoundException: outer");
    EXPECT_THAT(copy.ToString().ToUtf8(), HasSubstr("outer ---> System.FormatException: inner"));

    // The kind decides which C++ type is thrown, while the script's own type name and trace appear
    // in the text.
    const Error fromScript(
        Error::KindOf(u"System.OverflowException"), "big", {"Game.TooBig", "  at Game.Run", nullptr});
    EXPECT_THROW(fromScript.Throw(), OverflowError);
    EXPECT_EQ(fromScript.ToString(), "Game.TooBig: big\n  at Game.Run");
}

TEST(Error, StackNamesTheFunctionThatThrew)
{
    // EXPECT_THROW would discard the exception, and the trace has to be read from it.
    try {
        (void)String().Substring(1);
        FAIL();
    } catch (const Error& error) {
        EXPECT_THAT(error.StackTrace().ToUtf8(), HasSubstr("at Zeph::String::"));
    }
}

TEST(Numeric, IsDefinedForEveryInput)
{
    // NaN becomes 0 and values out of range stop at the nearest limit. The double in the
    // TruncateToLong check is 2^63, one more than the largest long.
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToInt(3e9f), INT32_MAX);
    EXPECT_EQ(TruncateToLong(9223372036854775808.0), INT64_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT32_MIN);
    // Halves round to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2.
    EXPECT_THAT(
        (std::vector{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}), ElementsAre(0, 2, 2, -2));
    // Twice the maximum is 4294967294, and 2^32 less is -2.
    EXPECT_EQ(WrappingMultiply(INT32_MAX, 2), -2);
    EXPECT_THROW(CheckedDivide(1, 0), DivideByZeroError);
    // The remainder would be 0, but the quotient does not fit an int, and C++ leaves that case
    // undefined.
    EXPECT_THROW(CheckedRemainder(INT32_MIN, -1), OverflowError);
}

} // namespace
} // namespace Zeph
