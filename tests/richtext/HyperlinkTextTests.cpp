#include "engine/canvas/RectUtility.h"
#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Registry.h"
#include "richtext/Bindings.h"
#include "richtext/hypertext/HyperlinkText.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/ui/UiTest.h"

#include <set>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class Hypertext : public PixelTest {
protected:
    Hypertext() : PixelTest(400, 300)
    {
        SetUpUi(400, 300);
        Registry::Global().Include(RegisterRichTextBindings);
        Panel = AddPanel(CreateStage(), {0, 0, 400, 300}, Color::Black());
        Label = Add<HyperlinkText>(Panel, {20, 20, 360, 260});
        Label->SetFontSize(30);
        Label->SetHyperlinkListener(
            [this](int index, const String& url) { Clicks.push_back(url + char('0' + index)); });
    }

    void Show(const String& text)
    {
        Label->SetText(text);
        StepFrames(2);
    }

    Vector2 OnScreen(Vector2 local) const
    {
        return RectUtility::LocalToScreen(*Label->GetRectTransform(), local, nullptr);
    }
    Rect Box(size_t href, size_t line = 0) const { return Label->Parsed().Hrefs.at(href).boxes.at(line); }

    int Count(Rect local, const testing::Matcher<Color32>& color)
    {
        const Vector2 corner = OnScreen(local.Min());
        return CountPixels({int(corner.x), int(corner.y), int(local.width), int(local.height)}, color);
    }

    Ref<Image> Panel;
    Ref<HyperlinkText> Label;
    std::vector<String> Clicks;
};

TEST_F(Hypertext, AWrappedLinkIsUnderlinedAndClickableOnBothLines)
{
    Show("{0x01#first=One} and {0x01##ff0000#second=another one that runs 😀 over} more");
    SaveScreenshot("hypertext-link");
    ASSERT_EQ(Label->Parsed().Hrefs.at(1).boxes.size(), 2u);
    for (const Rect box : {Box(1, 0), Box(1, 1)}) {
        ClickAt(OnScreen(box.Center()));
        EXPECT_GE(Count({box.x, box.y - 2, box.width, 4}, IsColor(255, 0, 0, 100)), box.width * 0.9f);
        EXPECT_EQ(Count({box.Max().x + 1, box.y - 2, 20, 2}, IsColor(255, 0, 0, 100)), 0);
    }
    ClickAt(OnScreen(Box(0).Center()));
    ClickAt(OnScreen({Box(1, 1).Max().x + 30, Box(1, 1).Center().y}));
    EXPECT_THAT(Clicks, ElementsAre("second1", "second1", "first0"));

    const Vector2 link = OnScreen(Box(0).Center());
    Label->SetIsDrawUnderLine(false);
    StepFrames();
    ClickAt(link);
    EXPECT_EQ(Clicks.size(), 3u);
    EXPECT_EQ(Label->GetMesh().VertexCount(), 4 * Label->Parsed().OutputText.Length());
}

TEST_F(Hypertext, EmojiShowTheirCellInTheirOwnColoursAndAnimate)
{
    Label->SetColor({0, 0, 1, 1});
    Show("{2705|64#a}{2764|64#b}"
         "\n😀😄😂🙂😊😍😎😮😉😢😡❤️🔥⭐👍⚔️🛡️👑🏰🚩✅❌");
    SaveScreenshot("hypertext-emoji");
    EXPECT_EQ(Label->Parsed().Emojis.size(), 24u);
    EXPECT_GT(Count(Box(0), IsColor(69, 190, 108)), 2000);

    std::set<int> heartSizes;
    for (int i = 0; i < 8; ++i) {
        StepSeconds(0.13);
        heartSizes.insert(Count(Box(1), IsColor(232, 67, 75)));
    }
    EXPECT_EQ(heartSizes.size(), 2u);
    EXPECT_GT(*heartSizes.begin(), 1000);
}

TEST_F(Hypertext, AnImageCoversItsPlaceAndCanBeClicked)
{
    RectUtility::Stretch(*Label->GetRectTransform());
    Label->FillEmoji([](const Ref<Image>& image, const String& path) { image->SetColor(*Color::TryParseHtml(path)); });
    Show("a{0x02|40|60#pic=red}b");
    EXPECT_EQ(Box(0).Size(), Vector2(60, 40));
    EXPECT_FLOAT_EQ(Box(0).y, Label->Generator().Vertices()[7].Position.y - 3);
    EXPECT_EQ(Count(Box(0), IsColor(255, 0, 0)), 60 * 40);
    ClickAt(OnScreen(Box(0).Center()));
    EXPECT_THAT(Clicks, ElementsAre("pic0"));

    // The second image is on a line that does not fit.
    Show("{0x02|20=blue}\n\n\n\n\n\n\n\n\n\n{0x02|20=red}");
    EXPECT_EQ(Label->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(Count(Label->GetRect(), IsColor(0, 0, 255)), 20 * 20);
    EXPECT_EQ(Count(Label->GetRect(), IsColor(255, 0, 0)), 0);

    Label->SetEnabled(false);
    StepFrames();
    EXPECT_EQ(Count(Label->GetRect(), IsColor(0, 0, 0)), 400 * 300);
}

TEST_F(Hypertext, OnlyAClickThatNothingListensToReachesTheAncestors)
{
    int passed = 0;
    Attach<Button>(Panel)->OnClick.AddListener([&] { ++passed; });
    Show("no links");
    Click(Label);
    EXPECT_EQ(passed, 1);

    Show("{0x01#u=link}");
    Click(Label);
    Show("no links");
    std::vector<Vector2> points;
    Label->SetPointerClickListener([&](Vector2 point) { points.push_back(point); });
    ClickAt(OnScreen({10, -20}));
    EXPECT_EQ(passed, 1);
    EXPECT_THAT(points, ElementsAre(Vector2(10, -20)));
    EXPECT_THAT(Clicks, ElementsAre());
}

TEST_F(Hypertext, ThePreferredSizeIsThatOfTheNewTextBeforeItsRebuild)
{
    Show("{0x01#u=before}");
    Label->SetText("{0x02|100|50=a}{2764|20}");
    EXPECT_EQ(Label->PreferredWidth(), 70);
    EXPECT_NEAR(Label->PreferredHeight(), 105, 5);
    EXPECT_GT(Box(0).width, 0);
}

} // namespace
} // namespace Zeph
