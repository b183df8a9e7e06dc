/*
 * Checks how Arabic text is joined into its presentation forms and turned into visual order for a
 * layout that draws from left to right, and how that is read back. The layers build up from a
 * single line through Fix and FixLine, over the logical form of FixCustom, to ApplyRTLfix with its
 * tags and wrapping, which ToReadingOrder undoes.
 */
#include "i18n/arabic/ArabicFixer.h"
#include "i18n/arabic/ArabicFixerTool.h"
#include "i18n/arabic/RightToLeft.h"

#include <gtest/gtest.h>

namespace Zeph::I18n {
namespace {

using namespace Rtlform;

// Beh, teh and meem: as typed, joined, and joined in visual order.
const String Word = u"\u0628\u062A\u0645";
const String Joined = u"\uFE91\uFE98\uFEE2";
const String Visual = u"\uFEE2\uFE98\uFE91";

TEST(Arabic, JoinsAndReversesALine)
{
    // Lam and alef fuse into one ligature, whose form depends on whether a letter joins before it.
    // Digits and Latin keep their own order, a surrogate pair is not split, and lines are turned
    // one by one.
    const std::pair<String, String> cases[] = {
        {"plain Latin text", "plain Latin text"},
        {Word, Visual},
        {u"\u0644\u0627", u"\uFEFB"},
        {u"\u0628\u0644\u0627", u"\uFEFC\uFE91"},
        {Word + " 12 ab " + Word, Visual + u" \u0661\u0662 ab " + Visual},
        {Word + u" \U0001F600\nx", u"\U0001F600 " + Visual + "\nx"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ArabicFixer::Fix(text), expected);
}

TEST(Arabic, EachDiacriticStaysWithItsLetter)
{
    // In the turned line a mark stands before its letter. Shadda and fatha on the same letter fuse
    // into U+FC60; on two letters they stay apart.
    EXPECT_EQ(ArabicFixerTool::FixLine(u"\u0628\u0651\u064E\u062A\u0650\u0645"), u"\uFEE2\u0650\uFE98\uFC60\uFE91");
    EXPECT_EQ(ArabicFixerTool::FixLine(u"\u0628\u0651\u062A\u064E\u0645"), u"\uFEE2\u064E\uFE98\u0651\uFE91");
}

TEST(Arabic, TheLogicalFormSwapsBracketsAroundArabicAndEndsWordsAtAnySpace)
{
    EXPECT_EQ(ArabicFixerTool::FixCustom("(" + Word + ") [x]"), ")" + Joined + "( [x]");
    EXPECT_EQ(
        ArabicFixerTool::FixCustom(Word + u"\u00A0" + Word + "\n" + Word), Joined + u"\u00A0" + Joined + "\n" + Joined);
}

TEST(Arabic, ProtectedPiecesComeBack)
{
    EXPECT_EQ(ApplyRTLfix("<color=red>" + Word + "</color>"), "<color=red>" + Visual + "</color>");
    // Inside ignoreRTL the digit stays as typed, and the tag itself is gone.
    EXPECT_EQ(ApplyRTLfix(Word + " <ignoreRTL>a 1</ignoreRTL>"), "a 1 " + Visual);
    EXPECT_EQ(ApplyRTLfix("1 " + Word + " 2\n3 " + Word, 0, true), "2 " + Visual + " 1\n" + Visual + " 3");
    // Seven characters hold two words and a space. The space at the break ends up at the left.
    EXPECT_TRUE(ApplyRTLfix(Word + " " + Word + " " + Word, 7).StartsWith(" " + Visual + " " + Visual + "\n" + Visual));
}

TEST(Arabic, AFixedTextIsReadBackInReadingOrderWithItsRunsAndTagsInPlace)
{
    // Its first word is bold, and the Latin and the number between the words read together.
    const String reading = "<b>" + Word + "</b> Gold 12 " + Word + "\n" + Word + " <ignoreRTL>a b</ignoreRTL>";
    const String fixed = ApplyRTLfix(reading);
    std::vector<TextRun> runs;
    EXPECT_EQ(ToReadingOrder(fixed, true, runs),
        "<b>" + Joined + u"</b> Gold \u0661\u0662 " + Joined + "\n" + Joined + " a b");
    // The first run starts after "<b>", three letters, "</b>" and a space: 3 + 3 + 4 + 1 = 11.
    // Ends are exclusive.
    const int gold = 8 + Joined.Length();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::pair(runs[0].Start, runs[0].End), std::pair(gold, gold + 7));
    EXPECT_EQ(std::pair(runs[1].Start, runs[1].End), std::pair(gold + 16, gold + 19));

    // Shown as text, tags stay where the fixer put them. A text that the fixer leaves alone is read as it is.
    EXPECT_EQ(ToReadingOrder(fixed, false, runs).Substring(0, 4), "</b>");
    EXPECT_EQ(ToReadingOrder("plain, Latin. Text", false, runs), "plain, Latin. Text");
}

TEST(Arabic, HostileTextsEnd)
{
    EXPECT_TRUE(ApplyRTLfix(u"\u00AC\u00B6<b>\xD800\u00B6" + Word).Contains("<b>"));
    for (const char16_t opening : {u'[', u'(', u'<'}) {
        // Searching for a closing mark anew from each opening would take about 200 million steps.
        const String text = String::Repeat(opening, 20000) + Word;
        EXPECT_EQ(ApplyRTLfix(text).Length(), text.Length());
        EXPECT_EQ(ArabicFixerTool::FixCustom(text).Length(), text.Length());
    }
}

} // namespace
} // namespace Zeph::I18n
