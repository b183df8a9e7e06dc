/*
 * Cuts rich-text markup into typed pieces and reads attributes and image sizes from single labels,
 * comparing each result with a literal expectation.
 */
#include "base/Error.h"
#include "richtext/elements/ElementMarkup.h"

#include <gmock/gmock.h>

namespace Zeph::RichTextHelperExtension {
namespace {

TEST(ElementMarkup, ASegmentIsCutAtItsLabels)
{
    const std::pair<String, String> cases[] = {
        {"", "[]"},
        {"a<tab 4>b", "[a]tab[<tab 4>][b]"},
        {"<tab 4>x<img=i/a>", "tab[<tab 4>][x]img[<img=i/a>]"},
        {"stable http<tab1>", "[stable http]tab[<tab1>]"},
        {"<http param=1>a/b</http>", "[<http param=1>a/b</http>]"},
        {"<http param=1>a<img=b>c</http>d", "http[<http param=1>a<img=b>c</http>][d]"},
    };
    for (const auto& [segment, expected] : cases) {
        // Plain text has an empty Type and so prints as bare brackets: a<tab 4>b becomes [a],
        // tab[<tab 4>], [b]. An empty segment still yields one empty piece.
        String pieces;
        for (const Piece& piece : CutPieces(segment))
            pieces += String(piece.Type) + "[" + piece.Text + "]";
        EXPECT_EQ(pieces, expected);
    }
    EXPECT_FALSE(JudgeRichText("stable http"));
}

TEST(ElementMarkup, AttributesAreRead)
{
    const String link = "<http callback = On.Tap param=#12>go on</http>";
    EXPECT_EQ(GetSpecificValueFromLabel(link, u"callback"), "On.Tap");
    EXPECT_EQ(GetSpecificValueFromLabel(link, u"param"), "#12");
    // For a link, asking for its own label name gives the text between the tags, whereas for an
    // image it gives the value after the equals sign.
    EXPECT_EQ(GetSpecificValueFromLabel(link, u"http"), "go on");
    EXPECT_EQ(GetSpecificValueFromLabel(link, u"other"), "");
    EXPECT_EQ(GetSpecificValueFromLabel("<img = a/b.png size=1,2>", u"img"), "a/b.png");

    EXPECT_EQ(GetImageSize("<img=a>"), Engine::Vector2(25, 25));
    EXPECT_EQ(GetImageSize("<img=a size=40,20>"), Engine::Vector2(40, 20));
    // A single number has no second element to read; a trailing comma does give one, but it is not
    // a number.
    EXPECT_THROW(GetImageSize("<img=a size=40>"), IndexError);
    EXPECT_THROW(GetImageSize("<img=a size=40,>"), FormatError);
}

} // namespace
} // namespace Zeph::RichTextHelperExtension
