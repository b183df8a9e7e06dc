/*
 * Draws chat lines with links, underlines, emoji and images on a range of screen shapes and checks
 * them by mesh, by pixel and by click. A test shows a text, which steps the frames needed for
 * layout, and then reads link boxes and mesh corners in the label's local units. Those are
 * converted to screen pixels for counting colours and for injected clicks. The label and the list
 * of reported clicks live in the fixture, so clicks add up within a test.
 */
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/MeshBuilder.h"
#include "engine/reflect/Registry.h"
#include "richtext/Bindings.h"
#include "richtext/hypertext/HyperlinkText.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/ScreenShapes.h"
#include "support/ui/UiTest.h"

#include <set>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

/// A chat line in design units on a phone's screen.
class Hypertext : public PixelTest, public testing::WithParamInterface<ScreenShape> {
protected:
    Hypertext() : PixelTest(GetParam().Width, GetParam().Height)
    {
        SetUpUi(GetParam().Width, GetParam().Height);
        Registry::Global().Include(RegisterRichTextBindings);
        Panel = AddPanel(CreateScaledStage(GetParam()), {0, 0, 400, 300}, Color::Black());
        Label = Add<HyperlinkText>(Panel, {20, 20, 360, 260});
        Label->SetFontSize(30);
        // A click is recorded as the address followed by the link's index, such as second1 for the
        // second link. The single digit holds for indexes 0 to 9.
        Label->SetHyperlinkListener(
            [this](int index, const String& url) { Clicks.push_back(url + char('0' + index)); });
    }

    void Show(const String& text)
    {
        // Boxes, mesh and pixels belong to the new text only after frames have passed, so a test
        // that changes the label without Show has to step by itself.
        Label->SetText(text);
        StepFrames(2);
    }

    Vector2 OnScreen(Vector2 local) const
    {
        return RectUtility::LocalToScreen(*Label->GetRectTransform(), local, nullptr);
    }
    Rect Box(size_t href, size_t line = 0) const { return Label->Parsed().Hrefs.at(href).boxes.at(line); }

    /// The pixels whose centres lie in a local rectangle.
    PixelArea AreaOnScreen(Rect local) const
    {
        // Rounding both edges, instead of one edge and the size, picks pixels by their centres:
        // 10.4 to 20.6 becomes 10 to 21, which takes in pixel 10 with its centre at 10.5 and pixel
        // 20 with its centre at 20.5.
        const Vector2 min = glm::round(OnScreen(local.Min()));
        const Vector2 max = glm::round(OnScreen(local.Max()));
        return {int(min.x), int(min.y), int(max.x - min.x), int(max.y - min.y)};
    }
    int Count(Rect local, const testing::Matcher<Color32>& color) { return CountPixels(AreaOnScreen(local), color); }
    /// How many pixels an area of the design takes.
    float Pixels(float area) const { return area * Scale() * Scale(); }
    // Screen pixels for one design unit. Lengths are multiplied by it once and areas twice, so at
    // a scale of 2 an image of 60 by 40 takes 9600 pixels.
    float Scale() const { return Label->PixelsPerUnit(); }

    // The shape is added to the name so that the runs do not overwrite each other's pictures.
    void SaveScreenshot(const std::string& name) { PixelTest::SaveScreenshot(name + "-" + NameOf({GetParam(), 0})); }

    Ref<Image> Panel;
    Ref<HyperlinkText> Label;
    std::vector<String> Clicks;
};

TEST_P(Hypertext, AWrappedLinkIsUnderlinedAndClickableOnBothLines)
{
    Show("{0x01#first=One} and {0x01##ff0000#second=another one that runs 😀 over} more");
    SaveScreenshot("hypertext-link");
    ASSERT_EQ(Label->Parsed().Hrefs.at(1).boxes.size(), 2u);
    for (const Rect box : {Box(1, 0), Box(1, 1)}) {
        ClickAt(OnScreen(box.Center()));
        // The strip reaches two units to either side of the box's lower edge. The count asks for
        // nine tenths of one pixel row along the width, with a wide tolerance for blended edges.
        EXPECT_GE(Count({box.x, box.y - 2, box.width, 4}, IsColor(255, 0, 0, 100)), box.width * Scale() * 0.9f);
        // Just past the right end there must be no red, so the underline stops with its box on
        // each line.
        EXPECT_EQ(Count({box.Max().x + 1, box.y - 2, 20, 2}, IsColor(255, 0, 0, 100)), 0);
    }
    ClickAt(OnScreen(Box(0).Center()));
    // This point is right of the link's last box, on the unlinked word, and must add nothing to
    // the list.
    ClickAt(OnScreen({Box(1, 1).Max().x + 30, Box(1, 1).Center().y}));
    EXPECT_THAT(Clicks, ElementsAre("second1", "second1", "first0"));

    // Kept from before the switch, so that the same spot is clicked once underlines are off. The
    // link then no longer answers, and the count of clicks stays at three.
    const Vector2 link = OnScreen(Box(0).Center());
    Label->SetIsDrawUnderLine(false);
    StepFrames();
    ClickAt(link);
    EXPECT_EQ(Clicks.size(), 3u);
    // Four vertices for each unit of the output and none beyond them: the underline's quads are
    // gone from the mesh.
    EXPECT_EQ(Label->GetMesh().VertexCount(), 4 * Label->Parsed().OutputText.Length());
}

TEST_P(Hypertext, ChatLinesBreakAtSpacesLinksIncludedAndChineseBetweenCharacters)
{
    // The units on either side of each break, and the right edge of the widest line.
    const auto breaks = [&](const String& text) {
        Show(text);
        const String& shown = Label->Parsed().OutputText;
        std::vector<std::pair<char16_t, char16_t>> sides;
        for (const TextGenerator::Line& line : Label->Generator().Lines()) {
            // The first line starts at 0 and has no break before it; the others give the unit on
            // each side of their start.
            if (line.StartIndex > 0)
                sides.emplace_back(shown[line.StartIndex - 1], shown[line.StartIndex]);
        }
        // A space's quad is flat, and may hang over the edge at the end of a line.
        float right = 0;
        for (int i = 0; i < shown.Length(); ++i) {
            // The corners of unit i are 4i top left, 4i + 1 top right, 4i + 2 bottom right and 4i
            // + 3 bottom left. Equal heights at the right-hand corners mark a flat quad, which is
            // skipped.
            const Vertex& topRight = Label->GetMesh().GetVertex(4 * i + 1);
            if (topRight.Position.y > Label->GetMesh().GetVertex(4 * i + 2).Position.y)
                right = std::max(right, topRight.Position.x);
        }
        EXPECT_LE(right, Label->GetRect().Max().x + 1) << text;
        return sides;
    };

    // The place that the sample's chat shares, and a line a player typed.
    for (const String text : {"🔥 Found {0x02|34|34#=Chat/Gold} 500! Meet at "
                              "{0x01##6CC4FF#312,87=the old mine in the northern pass (312, 87)} ⚔️",
             "The caravan leaves the city at dawn, and the scouts have gone ahead of it"}) {
        const auto sides = breaks(text);
        EXPECT_GE(sides.size(), 2u) << text;
        for (const auto& [before, after] : sides)
            EXPECT_EQ(before, ' ') << text << " breaks before " << int(after);
    }
    // The text shown last has no link, so the link of the one before it must be gone.
    ASSERT_EQ(Label->Parsed().Hrefs.size(), 0u);
    // The space at which the link breaks is neither underlined nor clicked.
    breaks("Meet at {0x01#p=the old mine in the northern pass}");
    ASSERT_EQ(Label->Parsed().Hrefs.at(0).boxes.size(), 2u);
    // The space is at wrapped - 1 and the last letter before it at wrapped - 2, whose top right
    // corner has to be where the first box ends.
    const int wrapped = Label->Generator().Lines().at(1).StartIndex;
    EXPECT_FLOAT_EQ(Box(0).Max().x, Label->GetMesh().GetVertex(4 * (wrapped - 2) + 1).Position.x);

    // A word longer than the line breaks where it must, and Chinese between any two characters.
    EXPECT_GE(breaks("Pneumonoultramicroscopicsilicovolcanoconiosis").size(), 1u);
    const auto chinese = breaks("商队明天一早就从北方山口出发，侦察兵已经先走了一步");
    EXPECT_GE(chinese.size(), 1u);
    // The full-width comma lies above 0x4E00 as well, so a break next to it passes too.
    for (const auto& [before, after] : chinese)
        EXPECT_TRUE(before >= 0x4E00 && after >= 0x4E00) << int(before) << " " << int(after);
}

TEST_P(Hypertext, RightToLeftChatReadsFromTheRightAndItsLinkIsWholeAndClickedWhereItIsDrawn)
{
    Label->SetFontSize(18);
    Show(u"\u0627\u0630\u0647\u0628 \u0625\u0644\u0649 {0x01##6CC4FF#mine=Zeph 2.0 (312, 87)} "
         u"\u05E2\u05DB\u05E9\u05D9\u05D5");
    SaveScreenshot("hypertext-right-to-left");
    const String& shown = Label->Parsed().OutputText;
    // Gives the middle of a unit's quad, from its top left and bottom right corners. The part must
    // occur in the shown text, since one that is not found would lead to a negative vertex number.
    const auto x = [&](StringView part, int offset = 0) {
        const int i = static_cast<int>(shown.View().find(part)) + offset;
        return (Label->GetMesh().GetVertex(4 * i).Position.x + Label->GetMesh().GetVertex(4 * i + 2).Position.x) / 2;
    };
    // The comparisons of x below have meaning only while the whole text stands on one line.
    ASSERT_EQ(Label->Generator().Lines().size(), 1u);
    // The Arabic words read from the right, the link and its brackets as written, and the Hebrew word last, on the
    // left.
    EXPECT_GT(x(u"\u0627"), x(u"\u0630"));
    EXPECT_GT(x(u"\u0625"), x(u"\u0649"));
    EXPECT_GT(x(u"\u0649"), x(u"Zeph", 0));
    const String link = "Zeph 2.0 (312, 87)";
    // Neighbours inside the link must run from left to right although the line around it runs the
    // other way; pairs with a space are left out.
    for (int i = 1; i < link.Length(); ++i) {
        if (link[i] != ' ' && link[i - 1] != ' ')
            EXPECT_LT(x(link, i - 1), x(link, i)) << i;
    }
    EXPECT_GT(x(u"Zeph"), x(u"\u05D5"));
    EXPECT_GT(x(u"\u05E2"), x(u"\u05D5"));

    // The box covers the link as it is drawn.
    ASSERT_EQ(Label->Parsed().Hrefs.at(0).boxes.size(), 1u);
    EXPECT_LT(Box(0).x, x(link, 0));
    EXPECT_GT(Box(0).Max().x, x(link, link.Length() - 1));
    // The Arabic word is drawn to the right of the link, and the box has to end before it.
    EXPECT_LT(Box(0).Max().x, x(u"\u0649"));
    ClickAt(OnScreen(Box(0).Center()));
    // An Arabic letter is outside the link, so this click leaves mine0 as the sole entry.
    ClickAt(OnScreen({x(u"\u0627"), Box(0).Center().y}));
    EXPECT_THAT(Clicks, ElementsAre("mine0"));
    EXPECT_GE(Count({Box(0).x + 4, Box(0).y - 2, Box(0).width - 8, 4}, IsColor(0x6C, 0xC4, 0xFF, 100)),
        (Box(0).width - 8) * Scale() * 0.9f);
}

TEST_P(Hypertext, AnUnderlineIsOneEvenLineFromEndToEnd)
{
    // Below the letters, so that each row of the line shows only the line.
    Label->UnderLineOffset.y = -4;
    Show("{0x01##ff0000#u=even nearer runner}\n<material=u#00ff00>more and more</material>");
    SaveScreenshot("hypertext-underline");
    const Rect link = Box(0);
    const UnderlineInfo& span = Label->Parsed().UnderlinedSpans.at(0);
    ASSERT_EQ(span.boxes.size(), 1u);
    for (const auto& [box, channel] : {std::pair{link, &Color32::r}, {span.boxes[0], &Color32::g}}) {
        // Six units high and ending two units under the box, which is where the offset of -4 puts
        // the underline.
        const PixelArea area = AreaOnScreen({box.x, box.y - 8, box.width, 6});
        int strongest = 0;
        for (int y = area.Y; y < area.Y + area.Height; ++y) {
            // Collects the shades of one pixel row, without the two pixels at either end, where
            // the line may cover a pixel in part. A seam or an overlap between pieces would widen
            // the spread beyond 2.
            std::set<int> shades;
            for (int x = area.X + 2; x < area.X + area.Width - 2; ++x)
                shades.insert(Pixel(x, y).*channel);
            EXPECT_LE(*shades.rbegin() - *shades.begin(), 2) << "row " << y - area.Y;
            strongest = std::max(strongest, *shades.rbegin());
        }
        // A strip without any line is perfectly even as well, so some row has to be bright.
        EXPECT_GT(strongest, 200);
    }

    // One quad for each, from the first character's left edge to the last one's right edge.
    const MeshBuilder& mesh = Label->GetMesh();
    // The two quads beyond the text's own are the underlines. The span's is the last, with its top
    // left corner at count - 4 and its top right at count - 3.
    ASSERT_EQ(mesh.VertexCount(), 4 * (Label->Parsed().OutputText.Length() + 2));
    const CharVertsInfo& characters = span.charswidth.at(0);
    EXPECT_EQ(mesh.GetVertex(mesh.VertexCount() - 4).Position.x, characters.lefts.front());
    EXPECT_EQ(
        mesh.GetVertex(mesh.VertexCount() - 3).Position.x, characters.lefts.back() + characters.charswidth.back());
}

TEST_P(Hypertext, EmojiShowTheirCellInTheirOwnColoursAndAnimate)
{
    // The label is blue, so the green and red counted below show that the text colour does not
    // tint emoji.
    Label->SetColor({0, 0, 1, 1});
    Show("{2705|64#a}{2764|64#b}"
         "\n😀😄😂🙂😊😍😎😮😉😢😡❤️🔥⭐👍⚔️🛡️👑🏰🚩✅❌");
    SaveScreenshot("hypertext-emoji");
    // Two large ones on the first line and twenty-two on the second.
    EXPECT_EQ(Label->Parsed().Emojis.size(), 24u);
    EXPECT_GT(Count(Box(0), IsColor(69, 190, 108)), Pixels(2000));

    std::set<int> heartSizes;
    // Eight steps of 0.13 cover 1.04 seconds. Two different counts mean that the heart changes
    // between two sizes, and the lower bound rules out that one of them is a blank.
    for (int i = 0; i < 8; ++i) {
        StepSeconds(0.13);
        heartSizes.insert(Count(Box(1), IsColor(232, 67, 75)));
    }
    EXPECT_EQ(heartSizes.size(), 2u);
    EXPECT_GT(*heartSizes.begin(), Pixels(1000));
}

TEST_P(Hypertext, AnEmojiTagWithoutAPictureShowsTheFontsGlyphs)
{
    // A chat box writes every emoji as a tag; the table has a picture of the face alone.
    const auto shown = [&](const String& text) {
        // Reduces what is shown to values that can be compared: the position and texture
        // coordinate of each vertex, and the number of pixels that are not black.
        Show(text);
        const MeshBuilder& mesh = Label->GetMesh();
        std::vector<std::pair<Vector3, Vector2>> corners;
        for (int i = 0; i < mesh.VertexCount(); ++i)
            corners.emplace_back(mesh.GetVertex(i).Position, mesh.GetVertex(i).Uv0);
        return std::pair(corners, Count(Label->GetRect(), testing::Not(IsColor(0, 0, 0))));
    };
    const auto typed = shown("a↔🦠😀b");
    const auto tagged = shown("a{2194}{1f9a0}{1f600}b");
    SaveScreenshot("hypertext-emoji-tag");
    EXPECT_EQ(Label->Parsed().OutputText, u"a↔🦠<quad size=30 width=1.00 />b");
    EXPECT_EQ(tagged, typed);

    // The arrow is the font's glyph: a picture in the font's atlas, not a cell of the emoji material.
    const MeshBuilder& mesh = Label->GetMesh();
    // The arrow is unit 1 of the output, so vertices 4 to 7 are its corners, with 4 at the top
    // left and 6 at the bottom right.
    const Vector3 topLeft = mesh.GetVertex(4).Position;
    const Vector3 bottomRight = mesh.GetVertex(6).Position;
    for (int i = 4; i < 8; ++i) {
        const Vector2 uv = mesh.GetVertex(i).Uv0;
        EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << ", " << uv.y;
    }
    ASSERT_GT(bottomRight.x - topLeft.x, 5);
    EXPECT_GT(Count({topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y},
                  testing::Not(IsColor(0, 0, 0, 60))),
        Pixels(10));
}

TEST_P(Hypertext, AnImageCoversItsPlaceAndCanBeClicked)
{
    RectUtility::Stretch(*Label->GetRectTransform());
    // The callback gets the image and the text after the equals sign, used here as a colour name.
    // The name must be one that parses, because the result is dereferenced unchecked.
    Label->FillEmoji([](const Ref<Image>& image, const String& path) { image->SetColor(*Color::TryParseHtml(path)); });
    Show("a{0x02|40|60#pic=red}b");
    // The quad lies on whole pixels, and the image on its corner.
    EXPECT_NEAR(Box(0).width, 60, 1 / Scale());
    EXPECT_NEAR(Box(0).height, 40, 1 / Scale());
    // The generator's vertices are in pixels, hence the division. Vertex 7 is the lower left
    // corner of unit 1, the quad that follows the a, and the box reaches 3 units below it.
    EXPECT_FLOAT_EQ(Box(0).y, Label->Generator().Vertices()[7].Position.y / Scale() - 3);
    const Rect image{Box(0).x, Box(0).y, 60, 40};
    // The tolerance is half a pixel along the whole outline: 2 * (60 + 40) is 200 units, and half
    // of that is 100.
    EXPECT_NEAR(Count({image.x - 2, image.y - 2, 64, 44}, IsColor(255, 0, 0)), Pixels(60 * 40), 100 * Scale());
    ClickAt(OnScreen(Box(0).Center()));
    EXPECT_THAT(Clicks, ElementsAre("pic0"));

    // The second image is on a line that does not fit.
    Show("{0x02|20=blue}\n\n\n\n\n\n\n\n\n\n{0x02|20=red}");
    // Both images exist as children, and the one on the line that does not fit stays undrawn.
    EXPECT_EQ(Label->GetTransform()->ChildCount(), 2);
    EXPECT_NEAR(Count(Label->GetRect(), IsColor(0, 0, 255)), Pixels(20 * 20), 40 * Scale());
    EXPECT_EQ(Count(Label->GetRect(), IsColor(255, 0, 0)), 0);

    // Disabling the label must hide its images too, so the area has to be black down to the last
    // pixel.
    Label->SetEnabled(false);
    StepFrames();
    EXPECT_EQ(Count(Label->GetRect(), IsColor(0, 0, 0)),
        AreaOnScreen(Label->GetRect()).Width * AreaOnScreen(Label->GetRect()).Height);
}

TEST_P(Hypertext, OnlyAClickThatNothingListensToReachesTheAncestors)
{
    int passed = 0;
    // The button on the panel counts the clicks that the label lets through.
    Attach<Button>(Panel)->OnClick.AddListener([&] { ++passed; });
    Show("no links");
    Click(Label);
    EXPECT_EQ(passed, 1);

    // A text with a link keeps the click even where the link is missed: neither the button's count
    // nor the list of link clicks changes.
    Show("{0x01#u=link}");
    Click(Label);
    Show("no links");
    std::vector<Vector2> points;
    Label->SetPointerClickListener([&](Vector2 point) { points.push_back(point); });
    ClickAt(OnScreen({10, -20}));
    EXPECT_EQ(passed, 1);
    ASSERT_EQ(points.size(), 1u);
    // The listener gets the point in the label's local units, to within one screen pixel.
    EXPECT_LT(glm::distance(points[0], Vector2(10, -20)), 1 / Scale());
    EXPECT_THAT(Clicks, ElementsAre());
}

TEST_P(Hypertext, ThePreferredSizeIsThatOfTheNewTextBeforeItsRebuild)
{
    Show("{0x01#u=before}");
    Label->SetText("{0x02|100|50=a}{2764|20}");
    // The widths are 50 for the picture and 20 for the heart, which make 70. The taller item, 100
    // high, sets the height of the line.
    EXPECT_NEAR(Label->PreferredWidth(), 70, 1 / Scale());
    EXPECT_NEAR(Label->PreferredHeight(), 105, 5);
    // The new text has no link, so this box still belongs to the text on show: asking for the
    // preferred size leaves its parse in place.
    EXPECT_GT(Box(0).width, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Hypertext, testing::ValuesIn(ScreenShapes), NameOf);

} // namespace
} // namespace Zeph
