/*
 * Checks the regular expressions against .NET's rules for group numbers, replacement and
 * splitting, with positions counted in UTF-16 units.
 */
#include "base/Error.h"
#include "base/Regex.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using testing::ElementsAre;

TEST(Regex, NumbersNamedGroupsLastAndMergesThoseOfOneName)
{
    // Unnamed groups are numbered first, so (x) is 1 and val is 2, which with the whole match
    // makes three groups. The emoji takes two units, which puts the first match at index 2.
    const auto matches = Regex(R"(<(?<val>\w+)>|(?<val>\d)(x)?)").Matches("😀<中文> 7");
    ASSERT_EQ(matches.size(), 2U);
    EXPECT_EQ(matches[0].Index, 2);
    EXPECT_EQ(matches[0].Group("val").Value, "中文");
    EXPECT_EQ(matches[1].GroupCount(), 3);
    EXPECT_EQ(matches[1].Group(2).Value, "7");
    EXPECT_FALSE(matches[1].Group(1).Success);
    EXPECT_FALSE(matches[1].Group("other").Success);
}

TEST(Regex, MatchesByUtf16UnitAndHonoursOptions)
{
    EXPECT_EQ(Regex(R"(\p{Cs})").Matches("😀").size(), 2U);
    EXPECT_TRUE(Regex(R"(^\uD83D[\uDE00-\uDE4F]$)").IsMatch("😀"));
    EXPECT_FALSE(Regex("ä.b").IsMatch("ä\nb"));
    EXPECT_TRUE(Regex("ä.b", RegexOptions::Singleline | RegexOptions::IgnoreCase).IsMatch("Ä\nB"));
    EXPECT_TRUE(Regex("^b$", RegexOptions::Multiline).IsMatch("a\nb\nc"));
    EXPECT_EQ(Regex(Regex::Escape("a.[b]")).Match("ax[b] a.[b]").Index, 6);
}

TEST(Regex, ReplacesAndSplits)
{
    // A reference to a group that does not exist and a lone final $ stay as they are written.
    EXPECT_EQ(Regex(R"((\d)(?<unit>\w))").Replace("1a 2b", "${unit}$1 $& $$ $9$"), "a1 1a $ $9$ b2 2b $ $9$");
    // x* matches empty at 0, "x" at 1, and empty again at 2 and 3.
    EXPECT_EQ(Regex("x*").Replace("axb", "-"), "-a--b-");
    // A captured separator joins the result. The semicolon captures nothing and adds nothing.
    EXPECT_THAT(Regex("(,)|;").Split("a,b;"), ElementsAre("a", ",", "b", ""));
}

TEST(Regex, FailsOnBadPatternsAndRunawaySearchesButNotOnLongTexts)
{
    EXPECT_THROW(Regex("(a"), ArgumentError);
    // The nested repeats can divide the run of letters in exponentially many ways, so only a time
    // limit ends this search.
    EXPECT_THROW(Regex("^(a+)+$").IsMatch(String::Repeat(u'a', 60) + '!'), TimeoutError);
    EXPECT_TRUE(Regex("<(((?!>).)*)>").IsMatch('<' + String::Repeat(u'a', 100000) + '>'));
}

} // namespace
} // namespace Zeph
