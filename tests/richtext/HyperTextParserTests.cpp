/*
 * Parses chat markup into rich-text tags and checks the output text together with the positions,
 * colours, sizes and links recorded beside it. Tests that need the usual defaults go through
 * Parse, which makes a fresh parser for each text, so no result depends on an earlier one. The
 * item scanner is compared with regular expressions on generated texts, and the emoji table is
 * tested through the errors that bad rows raise.
 */
#include "base/Error.h"
#include "base/Regex.h"
#include "richtext/hypertext/HyperTextParser.h"
#include "ui/extension/Markup.h"

#include <gmock/gmock.h>

#include <random>

namespace Zeph {
namespace {

using Engine::Color;

// The first line is a header and the blank line is skipped. Names are lower-case code points
// without leading zeros or selectors, joined by hyphens, or a plain word. Several tests rely on
// 1f9a0, 2122 and 2194 having no row.
const EmojiTable Table("name\tframes\tcell\n1f600\t1\t0\n2764\t2\t1\n\n31-20e3\t1\t3\na9\t1\t4\nsmile\t1\t5\n");
// What a square item of the default size turns into. The size is the item's height and the width
// is a ratio to it, so {smile|30|20} gives size=30 and width=0.67.
const String Quad = "<quad size=24 width=1.00 />";

/// In white at half strength, size 24.
HyperTextParser Parse(const String& text)
{
    HyperTextParser parser;
    parser.ParseText(text, {24, {1, 1, 1, 128 / 255.0f}, &Table});
    return parser;
}

TEST(HyperTextParser, ItemsBecomeTags)
{
    // A link without a colour takes the default one, whose alpha of 128/255 prints as 80. Six
    // digits replace the colour but keep that alpha, as ff0000 becomes ff000080; eight digits
    // bring their own.
    const std::pair<String, String> cases[] = {
        {"a b", "a b"},
        // A quad tag that the text holds gets no attributes.
        {"a <QUAD size=99 width=9 /> b", u"a <QUAD\u00A0size=99\u00A0width=9\u00A0/> b"},
        {"<quad/ size=99>", u"<quad/\u00A0size=99>"},
        {"<quadrangle size=9> <quad", "<quadrangle size=9> <quad"},
        {"😀!", Quad + "!"},
        {"{smile|30}", "<quad size=30 width=1.00 />"},
        {"{smile|30|20}", "<quad size=30 width=0.67 />"},
        {"{0x02|40|80=a/b}", "<quad size=40 width=2.00 />"},
        {"{0x01#x=go}", "<color=#FFFFFF80>go</color>"},
        {"{0x01##ff0000=go😀{what}}!", "<color=#ff000080>go" + Quad + "{what}</color>!"},
        {"{0x01##ff000011=go}", "<color=#ff000011>go</color>"},
        // Emoji without a picture stay characters, also beside one that has one.
        {"© ™ ↔ 🦠 😀", Quad + " ™ ↔ 🦠 " + Quad},
        {"🦠😀{0x01=🦠}", "🦠" + Quad + "<color=#FFFFFF80>🦠</color>"},
        // So do those that a chat box wrote as tags: a person, a flag, a keycap, a family, also in a link.
        {"{1f9a0} {2122}{1f600}", "🦠 ™" + Quad},
        {"{1f1e8-1f1f3}{0023-fe0f-20e3}{1f468-200d-1f469-200d-1f467}", "🇨🇳#️⃣👨‍👩‍👧"},
        {"{0x01=a{1f9a0}{1f600}}", "<color=#FFFFFF80>a🦠" + Quad + "</color>"},
    };
    for (const auto& [text, output] : cases)
        EXPECT_EQ(Parse(text).OutputText, output);

    // With no table nothing has a picture, so typed emoji pass through and the tag {1f600} turns
    // into its character.
    HyperTextParser withoutTable;
    withoutTable.ParseText("😀🦠{1f600}", {24, Color::White(), nullptr});
    EXPECT_EQ(withoutTable.OutputText, "😀🦠😀");
}

TEST(HyperTextParser, AnItemThatCannotBeShownStaysAsWritten)
{
    // Each text breaks one rule: an empty link text, an unknown name, a zero size, or a number too
    // large for int, as 2147483648 is by one. Among the code points, 110000 is just past the end
    // of Unicode and d83e-dda0 is a surrogate pair.
    for (const String text : {"{0x01=}", "{unknown}", "{}", "{smile", "{smile|0}", "{0x02|0|5=a}", "{smile|2147483648}",
             "{0x03|1|99999999999=a}", "{0x01|99999999999=a}",
             // Only the tag of one emoji, as the chat box writes it, reads as that emoji.
             "{1F9A0}", "{01f9a0}", "{ae}", "{1f9a0-}", "{1f9a0|30}", "{1f9a0#u}", "{110000}", "{ffffffff}",
             "{d83e-dda0}", "{0041}", "{0031}", "{1f9a0-1f9a0}", "{1f468-200d}"}) {
        // The valid item in front shows that parsing goes on past the bad one's neighbour, and
        // makes one the expected count of emoji rather than zero.
        const HyperTextParser parsed = Parse("{smile}" + text);
        EXPECT_EQ(parsed.OutputText, Quad + text);
        EXPECT_EQ(parsed.Emojis.size(), 1u) << text;
    }
}

TEST(HyperTextParser, EmojiAreFoundWithoutSelectorsAndLeadingZeros)
{
    // The keycap is typed as 31, fe0f, 20e3; without the selector fe0f it matches the row 31-20e3
    // and so gets cell 3.
    for (const auto& [text, cell] : {std::pair{"❤️", 1}, {"1️⃣", 3}, {"©️", 4}}) {
        const HyperTextParser parsed = Parse(text);
        ASSERT_EQ(parsed.Emojis.size(), 1u) << text;
        EXPECT_EQ(parsed.Emojis[0].sprite.index, cell);
    }
}

TEST(HyperTextParser, ItemsAreIndexedByOutputUnitAndByDrawnCharacter)
{
    // Drawn characters leave out tags and the line break, and a picture counts as one: a is 0, b
    // 1, the face 2, then p, k and q are 3 to 5, c and d 6 and 7. The microbe takes two units, 8
    // and 9, which puts the last face at 10.
    const HyperTextParser parsed =
        Parse("<b>a</b>\n{0x01#u=b😀}{0x02=p}{0x03=k}{0x02#v=q}<material=u>cd</material>🦠😀");
    std::vector<std::pair<int, int>> drawnAndNumbers;
    for (const EmojiInfo& item : parsed.Emojis) {
        EXPECT_EQ(parsed.OutputText.Substring(item.index, Quad.Length()), Quad);
        drawnAndNumbers.emplace_back(item.reallyIndex, item.texture.index);
    }
    // The second number counts within a kind: p and q are pictures 0 and 1, while k is of another
    // kind and starts at 0 again.
    EXPECT_EQ(drawnAndNumbers, (std::vector<std::pair<int, int>>{{2, 0}, {3, 0}, {4, 0}, {5, 1}, {10, 0}}));

    const auto covered = [&](const UnderlineInfo& span) {
        // Span indexes count vertices, four to a unit, and the end is inclusive. The link from b
        // to the face covers drawn characters 1 and 2, hence 4 to 11.
        return std::tuple(parsed.OutputText.Substring(span.startIndex / 4, (span.endIndex + 1 - span.startIndex) / 4),
            span.reallyStartIndex, span.reallyEndIndex, span.show);
    };
    ASSERT_EQ(parsed.Hrefs.size(), 2u);
    EXPECT_EQ(covered(parsed.Hrefs[0]), std::tuple("b" + Quad, 4, 11, true));
    // A picture's own link starts and ends on the first unit of its quad tag, and show is false
    // for it.
    EXPECT_EQ(covered(parsed.Hrefs[1]), std::tuple(String("<"), 20, 23, false));
    EXPECT_EQ(covered(parsed.UnderlinedSpans.at(0)), std::tuple(String("cd"), 24, 31, true));
}

TEST(HyperTextParser, AnEmojiTagWithoutAPictureIsIndexedAsItsCharacters)
{
    const auto indexes = [](const String& text) {
        const HyperTextParser parsed = Parse(text);
        std::vector<int> numbers;
        for (const EmojiInfo& item : parsed.Emojis)
            numbers.insert(numbers.end(), {item.index, item.reallyIndex});
        const auto add = [&](const UnderlineInfo& span) {
            numbers.insert(numbers.end(), {span.startIndex, span.endIndex, span.reallyStartIndex, span.reallyEndIndex});
        };
        std::for_each(parsed.Hrefs.begin(), parsed.Hrefs.end(), add);
        std::for_each(parsed.UnderlinedSpans.begin(), parsed.UnderlinedSpans.end(), add);
        return std::pair(parsed.OutputText, numbers);
    };
    const String typed = "🦠{0x01#u=b🇨🇳😀}<material=u>c👨‍👩‍👧d</material>{0x02#v=q}🦠";
    const String tagged = "{1f9a0}{0x01#u=b{1f1e8-1f1f3}{1f600}}<material=u>c{1f468-200d-1f469-200d-1f467}d</material>"
                          "{0x02#v=q}{1f9a0}";
    EXPECT_EQ(indexes(tagged), indexes(typed));

    const HyperTextParser parsed = Parse(tagged);
    const auto covered = [&](const UnderlineInfo& span) {
        return parsed.OutputText.Substring(span.startIndex / 4, (span.endIndex + 1 - span.startIndex) / 4);
    };
    EXPECT_EQ(covered(parsed.Hrefs.at(0)), "b🇨🇳" + Quad);
    EXPECT_EQ(covered(parsed.UnderlinedSpans.at(0)), "c👨‍👩‍👧d");
    // The microbe takes units 0 and 1, b is 2, the flag 3 to 6 and the face 7, so the vertices run
    // from 2 * 4 to 7 * 4 + 3.
    EXPECT_EQ(std::pair(parsed.Hrefs.at(0).reallyStartIndex, parsed.Hrefs.at(0).reallyEndIndex), std::pair(8, 31));
}

TEST(HyperTextParser, WhatTheBuildersWriteIsReadBack)
{
    using namespace UguiExtension;
    const Color red{1, 0, 0, 128 / 255.0f};
    // The fraction in 30.4 is dropped, and the width of -1 gives way to the height of 12. The
    // effect has an empty address and adds no link, which leaves three links for four items.
    const HyperTextParser parsed =
        Parse(ToHyperTextEmoji("smile", "e", 40, 20) + ToHyperTextCustom("icon/gold", "c", 30.4f, 50) +
            ToHyperTextEffect("glow", "", -1, 12) + ToHyperTextLink("Shop", red, "open"));
    ASSERT_EQ(parsed.Emojis.size(), 3u);
    const auto read = [&](int i) {
        const EmojiInfo& item = parsed.Emojis[i];
        return std::tuple(item.type, item.width, item.height, item.texture.link);
    };
    EXPECT_EQ(read(0), std::tuple(MatchType::Emoji, 40, 20, String()));
    EXPECT_EQ(read(1), std::tuple(MatchType::Texture, 30, 50, String("icon/gold")));
    EXPECT_EQ(read(2), std::tuple(MatchType::CustomFill, 12, 12, String("glow")));
    ASSERT_EQ(parsed.Hrefs.size(), 3u);
    EXPECT_EQ(parsed.Hrefs[0].url + parsed.Hrefs[1].url + parsed.Hrefs[2].url, "ecopen");
    EXPECT_EQ(parsed.Hrefs[2].color, red);

    const HyperTextParser underlined = Parse("a" + ToHyperTextUnderLine("Go", red) + ToHyperTextUnderLine("On"));
    EXPECT_EQ(underlined.OutputText, "a<material=u#FF0000>Go</material><material=u>On</material>");
    // The tag carries six digits and no alpha. The comparison holds because the parser's default
    // alpha is the same 128/255 as that of red.
    EXPECT_EQ(underlined.UnderlinedSpans.at(0).color, red);
    EXPECT_EQ(underlined.UnderlinedSpans.at(1).color, Color::White().WithAlpha(red.a));
}

TEST(HyperTextParser, TheScannerAgreesWithTheGrammarsExpressions)
{
    // Group 3 is the inner part of the repeated sizes, which is why the comparison below goes from
    // group 2 to group 4. Nested lets a link's text hold whole items in braces; Flat ends it at
    // the first closing brace.
    const String head = R"re(\{([0-9A-Za-z]+[-(0-9A-Za-z)]*)((\|[0-9]+){0,2})(##[0-9a-fA-F]+)?(#[^=\}]*)?)re";
    const std::pair<ItemScanner::Grammar, Regex> grammars[] = {
        {ItemScanner::Grammar::Nested, Regex(head + R"re((=?(?:\{[0-9A-Za-z]+[-(0-9A-Za-z)]*?\}|[^\}])*?)?\})re")},
        {ItemScanner::Grammar::Flat, Regex(head + R"re((=[^\}]*)?\})re")},
    };
    const char* tokens[] = {"{", "}", "{a", "{a}", "|1", "|", "##f", "#", "=", "z", "-", "\n"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::minstd_rand random(1);
    for (int round = 0; round < 20'000; ++round) {
        String text;
        for (int i = 0; i < 12; ++i)
            text += tokens[random() % std::size(tokens)];
        for (const auto& [grammar, expression] : grammars) {
            ItemScanner scanner(text, grammar);
            for (const RegexMatch& match : expression.Matches(text)) {
                // A missing item becomes an empty match, which fails the comparison instead of
                // reading an empty optional.
                const ItemMatch item = scanner.Next().value_or(ItemMatch());
                ASSERT_EQ(std::pair(item.Start, item.End),
                    (std::pair<size_t, size_t>(match.Index, match.Index + match.Length)))
                    << text;
                ASSERT_THAT((std::vector<String>{item.Name, item.Sizes, item.Color, item.Url, item.Link}),
                    testing::ElementsAre(match.Group(1).Value, match.Group(2).Value, match.Group(4).Value,
                        match.Group(5).Value, match.Group(6).Value))
                    << text;
            }
            // The scanner must also be finished when the expression is, or items it found in
            // excess would go unnoticed.
            ASSERT_FALSE(scanner.Next()) << text;
        }
    }
}

TEST(HyperTextParser, TextsThatDefeatBacktrackingAreParsed)
{
    // The opening brace is never closed in the first text, and in the second it closes an item
    // whose name is unknown, so both come out as written. No time is asserted: work that grows
    // with the square of the length shows as a run that does not end.
    for (const char* piece : {"a", "{a", "{a#", "<", "<material=u>", "<material=u#f"}) {
        String text = "{x={";
        for (int i = 0; i < 300'000; ++i)
            text += piece;
        // Compared as a bool because a failed EXPECT_EQ would print both texts, up to 3.9 million
        // characters each.
        EXPECT_TRUE(Parse(text).OutputText == text) << piece;
        EXPECT_TRUE(Parse(text + "!}😀").OutputText == text + "!}" + Quad) << piece;
    }
}

TEST(EmojiTable, ADamagedConfigurationIsRefused)
{
    // The rows fail for a missing third column, a frame count that is not a number, and a name
    // that occurs twice. The empty first line stands for the header.
    EXPECT_THROW(EmojiTable("\na\t1"), IndexError);
    EXPECT_THROW(EmojiTable("\na\tone\t2"), FormatError);
    EXPECT_THROW(EmojiTable("\na\t1\t2\na\t1\t3"), ArgumentError);
}

} // namespace
} // namespace Zeph
