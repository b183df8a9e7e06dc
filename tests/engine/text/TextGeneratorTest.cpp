/*
 * Lays out short texts with a TextGenerator and checks the quads, lines and cursors that come out,
 * from wrapping, alignment and markup to text direction and the font atlas. The fixture holds one
 * generator and one set of settings; a test changes the settings, calls Populate and then reads
 * vertices by the index of a UTF-16 unit. Settings stay changed until the test ends, so the order
 * of the steps within a test matters. Expected sizes are mostly measured with the same font
 * through Width, not written as numbers.
 */
#include "engine/text/TextGenerator.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using testing::ElementsAre;

class TextGeneratorTest : public Testing::EngineTest {
protected:
    // A unit owns four vertices in a row, clockwise from the top left: 0 top left, 1 top right, 2
    // bottom right, 3 bottom left. `at` throws if the unit has no quad.
    const Vertex& Corner(int character, int corner) const { return generator.Vertices().at(character * 4 + corner); }
    Vector2 QuadSize(int character) const { return Corner(character, 1).Position - Corner(character, 3).Position; }
    float Width(const String& text) const { return TextGenerator::GetPreferredWidth(text, settings); }

    /// The lines of `text` in a rectangle just as wide as `widest`.
    std::vector<String> Wrapped(const String& text, const String& widest)
    {
        // The width stays set after the call, so a later Populate in the same test wraps at it
        // too.
        settings.Extents.x = Width(widest);
        generator.Populate(text, settings);
        std::vector<String> lines;
        // The walk goes backwards because the end of a line is the start of the one after it, and
        // the last line ends with the text.
        int end = text.Length();
        for (auto line = generator.Lines().rbegin(); line != generator.Lines().rend(); end = line++->StartIndex)
            lines.insert(lines.begin(), text.Substring(line->StartIndex, end - line->StartIndex));
        return lines;
    }

    // With its pivot at the top left, the rectangle spans x from 0 to 400 and y from 0 down to
    // -400.
    TextSettings settings{.FontSize = 20, .Extents = {400, 400}, .Pivot = {0, 1}};
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, EveryUnitGetsOneQuadAndOnlyGlyphsHaveArea)
{
    const String text = u"<b>A</b> 😀\nB";
    generator.Populate(text, settings);

    ASSERT_EQ(generator.CharacterCount(), text.Length());
    std::vector<int> drawn;
    for (int i = 0; i < text.Length(); ++i) {
        if (QuadSize(i).x > 0 && QuadSize(i).y > 0)
            drawn.push_back(i);
    }
    // The tags take units 0 to 2 and 4 to 7. The emoji is a surrogate pair at 9 and 10 whose first
    // half carries the glyph, and after the line break at 11, B is unit 12.
    EXPECT_THAT(drawn, ElementsAre(3, 9, 12));
    EXPECT_EQ(Corner(3, 0).Position, Vector3(Corner(3, 3).Position.x, Corner(3, 1).Position.y, 0));
    EXPECT_EQ(Corner(3, 2).Position, Vector3(Corner(3, 1).Position.x, Corner(3, 3).Position.y, 0));
    // A space has an advance but no height, so its quad is flat.
    EXPECT_EQ(QuadSize(8), Vector2(Width(" "), 0));
    EXPECT_EQ(generator.Lines().at(1).StartIndex, 12);
}

TEST_F(TextGeneratorTest, WrapsAtSpacesAndBetweenIdeographs)
{
    // The space at the break stays on the upper line and may hang over the edge: "one two " is
    // wider than the rectangle.
    EXPECT_THAT(Wrapped("one two six", "one two"), ElementsAre("one two ", "six"));
    // A no-break space offers no break, so "two" moves down with "six" although "one two" alone
    // would fit.
    EXPECT_THAT(Wrapped(u"one two\u00A0six", "one two s"), ElementsAre("one ", u"two\u00A0six"));
    // A word wider than the line is cut between its letters.
    EXPECT_THAT(Wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
    // The full stop may not begin a line, so it takes the ideograph before it along, and the first
    // line holds three although four fit.
    EXPECT_THAT(Wrapped("一二三四。五", "一二三四"), ElementsAre("一二三", "四。五"));
    EXPECT_THAT(Wrapped("<i>aa</i> <b>bb</b>", "aa b"), ElementsAre("<i>aa</i> ", "<b>bb</b>"));
    // A line break belongs to the line it ends, and one at the end of the text opens an empty last
    // line.
    EXPECT_THAT(Wrapped("a\n\nb\n", "aaa"), ElementsAre("a\n", "\n", "b\n", ""));
    // Even at width zero a line takes one character, or the layout would never advance.
    EXPECT_THAT(Wrapped("ab", ""), ElementsAre("a", "b"));
}

TEST_F(TextGeneratorTest, AlignsSpacesAndTruncatesLines)
{
    const float line = TextGenerator::GetPreferredHeight("a", settings);
    settings.Anchor = TextAnchor::LowerRight;
    settings.LineSpacing = 2;
    generator.Populate("a\nbb", settings);
    // Spacing applies between lines, not before the first: one line plus a second at double
    // spacing makes three.
    EXPECT_EQ(TextGenerator::GetPreferredHeight("a\nbb", settings), 3 * line);
    EXPECT_EQ(generator.Characters().front().Cursor, Vector2(400 - Width("a"), 3 * line - 400));
    // The last entry is the position behind the final letter, at the right edge, and its y is the
    // top of a bottom line that ends at -400.
    EXPECT_EQ(generator.Characters().back().Cursor, Vector2(400, line - 400));

    // The first line is kept even when it is higher than the rectangle; the second is dropped, and
    // its units have empty quads.
    settings.Extents.y = 1;
    generator.Populate("a\nbb", settings);
    EXPECT_EQ(generator.Lines().size(), 1);
    EXPECT_GT(QuadSize(0).y, 0);
    EXPECT_EQ(QuadSize(3), Vector2(0, 0));
}

TEST_F(TextGeneratorTest, TagsStyleTheirSpans)
{
    settings.Color = {0, 0, 1, 0.2f};
    // Letters stand at 11, 29 and 46, after tags of 11, 17 and 8 + 8 units. Tag names ignore case.
    // A named colour keeps the alpha of the settings, 0.2 * 255 = 51, while eight hex digits bring
    // their own, 0x80 = 128.
    generator.Populate("<Color=red>a<color=#00FF0080>b</color></COLOR>c", settings);
    EXPECT_EQ(Corner(11, 0).Color, Color32(255, 0, 0, 51));
    EXPECT_EQ(Corner(29, 0).Color, Color32(0, 255, 0, 128));
    EXPECT_EQ(Corner(46, 0).Color, Color32(0, 0, 255, 51));

    EXPECT_NEAR(Width("<size=40>m</size>"), 2 * Width("m"), 1);
    EXPECT_GT(Width("<b>mmm</b>"), Width("mmm"));
    EXPECT_EQ(Width("<material=u#00ff00>m</material>"), Width("m"));

    settings.ScaleFactor = 2;
    generator.Populate("<quad size=30 width=2.00 />", settings);
    // The height is 30 * 2 = 60 for the scale factor, and the width is twice that.
    EXPECT_EQ(QuadSize(0), Vector2(120, 60));
    EXPECT_EQ(Corner(0, 0).Position.y, 0);
    EXPECT_EQ(Corner(0, 1).Uv0, Vector2(1, 1));
}

TEST_F(TextGeneratorTest, UnbalancedMarkupIsPlainText)
{
    for (const char* text : {"<b>a", "a</i>", "<color=red>a</b>", "<u>a</u>", "a<b", "<<>>", "<size>a</size>"}) {
        settings.RichText = true;
        // Equal widths with rich text on and off mean that the tag letters are measured as text,
        // so the markup was not taken.
        const float rich = Width(text);
        settings.RichText = false;
        EXPECT_EQ(rich, Width(text)) << text;
    }
}

TEST_F(TextGeneratorTest, FallsBackThroughFacesAndThenToABox)
{
    for (const char32_t codePoint : {U'é', U'Ж', U'汉', U'あ', U'한', U'\uFEDF'})
        EXPECT_TRUE(Font::BuiltIn()->HasCharacter(codePoint)) << static_cast<int>(codePoint);
    // The box below is tested only if no face has this code point, hence the assertion before it.
    ASSERT_FALSE(Font::BuiltIn()->HasCharacter(0x10FFF0));
    generator.Populate(String::FromCodePoint(0x10FFF0), settings);
    EXPECT_GT(QuadSize(0).y, 10);
    EXPECT_THROW(New<Font>(std::vector<uint8_t>(100, 7)), FormatError);
}

TEST_F(TextGeneratorTest, CharactersTheBuiltInFacesLackComeFromASystemFont)
{
    // Thai, and combining marks that sit on the letter before them.
    for (const char32_t codePoint : {U'\u0E01', U'\u0E33', U'\u0354', U'\u0367'})
        EXPECT_TRUE(Font::BuiltIn()->HasCharacter(codePoint)) << static_cast<int>(codePoint);
    // Marks add no advance, so the width stays that of the letter.
    EXPECT_EQ(Width(u"a\u0354\u0367"), Width("a"));
    generator.Populate(u"a\u0367", settings);
    EXPECT_GT(QuadSize(1).y, 0);
    EXPECT_LT(QuadSize(1).y, QuadSize(0).y);
    // The mark begins left of the letter's right edge, so it lies over the letter and not behind
    // it.
    EXPECT_LT(Corner(1, 0).Position.x, Corner(0, 1).Position.x);
    EXPECT_FALSE(Font::BuiltIn()->HasCharacter(0x10FFF0));
}

/// The units of a text from the left, as each line shows them, without spaces and markup.
class TextDirectionTest : public TextGeneratorTest {
protected:
    std::vector<String> Shown(const String& text, TextDirection direction)
    {
        settings.Direction = direction;
        generator.Populate(text, settings);
        std::vector<String> lines;
        for (size_t line = 0; line < generator.Lines().size(); ++line) {
            const int start = generator.Lines()[line].StartIndex;
            const int end =
                line + 1 < generator.Lines().size() ? generator.Lines()[line + 1].StartIndex : text.Length();
            std::vector<int> order;
            bool inTag = false;
            for (int i = start; i < end; ++i) {
                // The unit after '<' up to and including '>' counts as markup. At the first unit
                // `inTag` is still false, so text[i - 1] is not read.
                inTag = text[i] == '<' || (inTag && text[i - 1] != '>');
                if (!inTag && text[i] != ' ' && text[i] != '\n')
                    order.push_back(i);
            }
            // Sorting by cursor turns storage order into what the eye sees; units at the same x
            // keep their order in the text.
            std::stable_sort(order.begin(), order.end(),
                [&](int a, int b) { return generator.Characters()[a].Cursor.x < generator.Characters()[b].Cursor.x; });
            String shown;
            for (const int i : order)
                shown += text[i];
            lines.push_back(shown);
        }
        return lines;
    }
};

TEST_F(TextDirectionTest, LinesShowRightToLeftRunsTurnedAndLatinNumbersAndLinksAsTheyRead)
{
    struct Case {
        String Text;
        TextDirection Direction;
        std::vector<String> Lines;
    };
    // Auto takes the direction from the first letter that has one. After "Zeph", a number behind
    // Hebrew still belongs to the Hebrew run and lands on its left; with RightToLeft forced,
    // "Zeph" moves to the right end. Stored turns nothing.
    const Case cases[] = {
        {u"\u05E9\u05DC\u05D5\u05DD Zeph 2.0", TextDirection::Auto, {u"Zeph2.0\u05DD\u05D5\u05DC\u05E9"}},
        {u"\u05D0\u05D1 https://example.com/a?b=42 \u05D2", TextDirection::Auto,
            {u"\u05D2https://example.com/a?b=42\u05D1\u05D0"}},
        {u"Zeph \u05D0\u05D1 2.0", TextDirection::Auto, {u"Zeph2.0\u05D1\u05D0"}},
        {u"Zeph \u05D0\u05D1 2.0", TextDirection::RightToLeft, {u"2.0\u05D1\u05D0Zeph"}},
        {u"\u05D0\u05D1 Zeph", TextDirection::Stored, {u"\u05D0\u05D1Zeph"}},
        // Markup takes no part, and each paragraph has its own direction.
        {u"<color=#ff0000>\u05D0\u05D1</color> 12\nab \u05D2\u05D3", TextDirection::Auto,
            {u"12\u05D1\u05D0", u"ab\u05D3\u05D2"}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Shown(test.Text, test.Direction), test.Lines) << test.Text.ToUtf8();
}

TEST_F(TextDirectionTest, RightToLeftLinesWrapInReadingOrderAndMirrorBrackets)
{
    // Each line holds the words that come first, turned.
    settings.Extents.x = Width(u"\u05D0\u05D0\u05D0 \u05D1\u05D1\u05D1");
    EXPECT_EQ(Shown(u"\u05D0\u05D0\u05D0 \u05D1\u05D1\u05D1 \u05D2\u05D2\u05D2", TextDirection::Auto),
        (std::vector<String>{u"\u05D1\u05D1\u05D1\u05D0\u05D0\u05D0", u"\u05D2\u05D2\u05D2"}));
    // The line starts where it did, and the space at which it broke is out of the way, after its glyphs.
    const auto at = [&](int i) { return generator.Characters()[i].Cursor.x; };
    // Unit 6 ends the second word and so stands at the far left of the first line; unit 7 is the
    // space at the break.
    EXPECT_EQ(at(6), 0);
    EXPECT_GT(at(0), at(4));
    EXPECT_EQ(at(7), at(0) + generator.Characters()[0].Advance);

    // In a right-to-left run "(" shows the picture of ")", so that it still opens what follows it.
    settings.Extents.x = 400;
    generator.Populate(")", settings);
    const Vector2 closing = generator.Vertices()[0].Uv0;
    settings.Direction = TextDirection::Auto;
    generator.Populate(u"\u05D0(\u05D1)", settings);
    EXPECT_EQ(Corner(1, 0).Uv0, closing);
    EXPECT_GT(Corner(1, 0).Position.x, Corner(2, 0).Position.x);
}

TEST_F(TextGeneratorTest, AtlasGrowsThenStartsAfreshAndSaysSo)
{
    int notices = 0;
    Font::AtlasRebuilt += [&](const Ref<Font>&) { ++notices; };
    settings.FontSize = 400;
    // Three glyphs of this size need more height than the rectangle has, and lines cut off at its
    // edge would leave quads empty.
    settings.VerticalOverflow = VerticalWrapMode::Overflow;
    const Ref<Font> font = Font::BuiltIn();

    // Three hundred glyphs of this size are more than the largest atlas holds.
    for (char16_t first = u'\u5000'; first < u'\u5000' + 300; first += 3) {
        const int version = font->AtlasVersion();
        notices = 0;
        generator.Populate(std::u16string{first, char16_t(first + 1), char16_t(first + 2)}, settings);
        // The comparison gives 0 or 1, so a rebuild must be announced exactly once, and a call
        // without one not at all.
        ASSERT_EQ(notices, font->AtlasVersion() != version);
        ASSERT_GT(QuadSize(0).y, 100);
        // One atlas texel covers one pixel. Coordinates left over from a smaller atlas would fail
        // here.
        ASSERT_EQ((Corner(0, 1).Uv0 - Corner(0, 3).Uv0) * font->AtlasSize(), QuadSize(0));
    }
    EXPECT_EQ(font->AtlasSize(), Vector2(4096, 4096));
    // Starting afresh dropped the first glyph.
    EXPECT_EQ(font->Placed(u'\u5000', 400, FontStyle::Normal), nullptr);
}

} // namespace

} // namespace Zeph::Engine
