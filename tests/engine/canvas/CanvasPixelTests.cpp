/*
 * Draws canvases into a 400 by 600 picture and counts pixels of exact colors in chosen areas. The
 * fixture lays a black panel under everything, so whatever a test does not cover has a known
 * color. Tests build a small hierarchy on the shared stage, step frames to get it drawn, then read
 * pixels; a change to the hierarchy shows after the next step. Areas are given relative to the
 * parent, with y pointing up.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/canvas/scrolling/ScrollRect.h"
#include "engine/render/device/Device.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

/// 12 pixels square: a blue border of 4 with transparent corners around a middle that is white with one red pixel.
Ref<Sprite> FrameSprite()
{
    const auto texture = New<Texture2D>(12, 12);
    // Without smoothing, a stretched texel stays a block of one color with sharp edges, which the
    // exact pixel counts rely on.
    texture->Filter = FilterMode::Point;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Dividing by 4 splits each axis into thirds numbered 0 to 2. Outside the middle third
            // on both axes is a corner, on one axis an edge; the middle itself is not written
            // here.
            if (x / 4 != 1 || y / 4 != 1)
                texture->SetPixel(x, y, x / 4 != 1 && y / 4 != 1 ? Color::Clear() : Blue);
        }
    }
    texture->SetPixel(4, 4, Red);
    texture->Apply();
    return New<Sprite>(texture, Rect{0, 0, 12, 12}, Vector2(0.5f), 100, Vector4(4.0f));
}

class CanvasPixelTest : public PixelTest {
protected:
    // The stage is a member, so it exists by the time this body runs, and the base has been set up
    // before either.
    CanvasPixelTest() : PixelTest(400, 600) { AddPanel(Stage, {0, 0, 400, 600}, Color::Black()); }

    Ref<Image> AddFrame(const Ref<Component>& parent, Rect area, ImageType type)
    {
        Ref<Image> image = Add<Image>(parent, area);
        image->SetSprite(FrameSprite());
        image->SetType(type);
        return image;
    }

    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(CanvasPixelTest, SlicedAndTiledImagesKeepTheirBorders)
{
    AddFrame(Stage, {0, 0, 48, 48}, ImageType::Sliced);
    AddFrame(Stage, {100, 0, 50, 48}, ImageType::Tiled);
    StepFrames();
    // Four edges, each 4 thick and 40 long, as the corners are transparent. The middle stretches
    // from 4 to 40 pixels, so its one red texel becomes a block of 10 by 10.
    EXPECT_EQ(CountPixels({0, 0, 48, 48}, IsColor(0, 0, 255)), 4 * 4 * 40);
    EXPECT_EQ(CountPixels({4, 4, 10, 10}, IsColor(255, 0, 0)), 100);
    // Inside the borders 42 by 40 pixels are left for tiles of 4 by 4. That makes 10 whole columns
    // and a cut one that still shows its red first pixel, times 10 rows.
    EXPECT_EQ(CountPixels({100, 0, 50, 48}, IsColor(255, 0, 0)), 11 * 10);
}

TEST_F(CanvasPixelTest, AFilledImageShowsItsShare)
{
    const auto image = AddPanel(Stage, {0, 0, 40, 40}, Red);
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.25f);
    const std::tuple<FillMethod, bool, PixelArea> cases[] = {{FillMethod::Horizontal, false, {0, 0, 10, 40}},
        {FillMethod::Vertical, true, {0, 30, 40, 10}}, {FillMethod::Radial, false, {20, 20, 20, 20}},
        {FillMethod::Radial, true, {0, 20, 20, 20}}};
    for (const auto& [method, reversed, area] : cases) {
        image->SetFillMethod(method);
        image->SetFillReversed(reversed);
        StepFrames();
        // A quarter of 40 by 40 is 400 pixels. The first count says that the expected area is
        // full, the second that nothing outside it is drawn.
        EXPECT_EQ(CountPixels(area, IsColor(255, 0, 0)), 400);
        EXPECT_EQ(CountPixels({0, 0, 40, 40}, IsColor(255, 0, 0)), 400);
    }
}

TEST_F(CanvasPixelTest, MasksNestCutToTheirShapeAndLeaveNoTrace)
{
    const auto outer = AddFrame(Stage, {0, 0, 40, 40}, ImageType::Sliced);
    Attach<Mask>(outer)->SetShowMaskGraphic(false);
    const auto inner = Add<Image, Mask>(outer, {20, 20, 100, 100});
    AddPanel(inner, {-100, -100, 300, 300}, Red);
    // This panel reaches back over the first pair of masks, so anything they left behind in the
    // mask state would let green through there.
    AddPanel(Add<Image, Mask>(Stage, {200, 0, 10, 10}), {-200, 0, 300, 300}, Green);
    StepFrames();
    // The inner mask starts at 20 and the outer one ends at 40, leaving 20 by 20, less the
    // transparent 4 by 4 corner of the outer frame.
    EXPECT_EQ(CountPixels({0, 0, 220, 140}, IsColor(255, 0, 0)), 20 * 20 - 4 * 4);
    EXPECT_EQ(CountPixels({0, 0, 220, 140}, IsColor(0, 255, 0)), 100);
    EXPECT_THAT(Pixel(10, 10), IsColor(0, 0, 0));
}

TEST_F(CanvasPixelTest, MergingDrawCallsKeepsTheOrderOfWhatOverlaps)
{
    const Ref<Sprite> sprite = FrameSprite();
    for (int i = 0; i < 10; ++i)
        Add<Image>(AddPanel(Stage, {0, i * 40.0f, 40, 40}, Red), {2, 2, 36, 36})->SetSprite(sprite);
    AddPanel(Stage, {15, 15, 10, 10}, Green);
    const int64_t before = Device::Work().DrawCalls;
    StepFrames();
    // The background and the red panels share one call and the sprites another, although they
    // alternate in the hierarchy. Green covers a sprite, so it cannot join the first call and
    // needs a third.
    EXPECT_EQ(Device::Work().DrawCalls - before, 3);
    EXPECT_THAT(Pixel(20, 20), IsColor(0, 255, 0));
    EXPECT_THAT(Pixel(20, 380), IsColor(255, 255, 255));
}

TEST_F(CanvasPixelTest, ANestedCanvasSortsItselfButFollowsWhatIsAbove)
{
    const auto group = Add<CanvasGroup>(Stage, {0, 0, 10, 10});
    const auto nested = Attach<Canvas>(AddPanel(group, {0, 0, 10, 10}, Red));
    AddPanel(Stage, {0, 0, 100, 10}, Blue);
    StepFrames();
    // Without its own sorting the nested canvas is drawn at its place in the hierarchy, below the
    // blue panel that follows it.
    EXPECT_THAT(Pixel(5, 5), IsColor(0, 0, 255));

    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    StepFrames();
    EXPECT_THAT(Pixel(5, 5), IsColor(255, 0, 0));
    group->SetAlpha(0.5f);
    group->GetRectTransform()->SetAnchoredPosition({55, 5});
    StepFrames();
    // The group's alpha reaches through the nested canvas even though that sorts itself: half red
    // over blue.
    EXPECT_THAT(Pixel(55, 5), IsColor(128, 0, 127));
    Stage->SetEnabled(false);
    StepFrames();
    EXPECT_EQ(Pixel(55, 5).r, 0);
}

TEST_F(CanvasPixelTest, TextIsCrispAtAnyScaleAndSurvivesAGrowingAtlas)
{
    Attach<CanvasScaler>(Stage)->ScaleFactor = 1.5f;
    const auto text = Add<Text>(Stage, {10, 10, 60, 30});
    text->SetText("Hill");
    StepFrames();
    const int solid = CountPixels({0, 0, 120, 80}, IsColor(255, 255, 255));
    EXPECT_GT(solid, 40);

    // At scale 1.5 this is 60.45 and 38.1 pixels, off the pixel grid. The count of pure white can
    // stay the same only if the glyphs are still drawn on whole pixels.
    text->GetRectTransform()->SetAnchoredPosition({40.3f, 25.4f});
    const int version = Font::BuiltIn()->AtlasVersion();
    // Lies above the visible area, so its 128 large glyphs add no pixels and serve just to fill
    // the atlas.
    const auto hog = Add<Text>(Stage, {0, 1000, 9000, 9000});
    hog->SetFontSize(100);
    String ideographs;
    for (char16_t unit = 0x4E00; unit < 0x4E80; ++unit)
        ideographs += unit;
    hog->SetText(ideographs);
    StepFrames();
    // If the atlas had not changed, the count below would say nothing about text that was laid out
    // before the change.
    ASSERT_NE(Font::BuiltIn()->AtlasVersion(), version);
    EXPECT_EQ(CountPixels({0, 0, 120, 80}, IsColor(255, 255, 255)), solid);
}

TEST_F(CanvasPixelTest, AScreenWithTextAListAndAFieldAnswersToInput)
{
    const auto story = Add<Text>(AddFrame(Stage, {10, 370, 380, 220}, ImageType::Sliced), {14, 10, 352, 200});
    story->SetFontSize(18);
    story->SetColor(Color::Black());
    story->SetText("The <b>quick</b> brown fox <i>jumps</i> over the <color=#008000>lazy dog</color> and runs on.\n"
                   "敏捷的棕色狐狸跳过了那只懒狗，然后继续向前跑去。\nいろはにほへと ちりぬるを カタカナ\n"
                   "다람쥐 헌 쳇바퀴에 타고파\n\uFEE1\uFEFC\uFEB4\uFEDF\uFE8D");
    const auto list = Add<Image, Mask, ScrollRect>(Stage, {10, 70, 380, 280});
    list->Horizontal = false;
    const auto rows = Add<VerticalLayoutGroup>(list, {0, 280, 380, 0});
    rows->SetChildForceExpandWidth(true);
    Attach<ContentSizeFitter>(rows)->SetVerticalFit(FitMode::PreferredSize);
    list->Content = rows->GetRectTransform();
    // With the pivot on the top edge, the list grows downwards from the top of the view as the
    // fitter gives it a height.
    list->Content->SetPivot({0.5f, 1});
    for (int i = 0; i < 20; ++i) {
        const auto row = AddPanel(rows, {}, i == 9 ? Green : Color{0.2f, 0.3f, i % 2 ? 0.5f : 0.6f});
        Attach<LayoutElement>(row)->SetMinHeight(50);
        const auto label = Add<Text>(row, {10, 0, 200, 50});
        label->SetFontSize(24);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetText("Row " + std::to_string(i));
        Attach<Outline>(label);
    }
    const auto field = AddField(Stage, {10, 20, 380, 32});
    StepFrames();
    // The column at x = 300 lies right of the labels, so it meets plain row color. Row 9 starts
    // 450 below the top of a view that is 280 high.
    EXPECT_EQ(CountPixels({300, 0, 1, 600}, IsColor(0, 255, 0)), 0);

    Drag({300, 100}, {0, 200});
    Click(field);
    Type("Hello, 世界");
    for (int i = 0; i < 2; ++i)
        PressKey(KeyCode::LeftArrow, {.Shift = true});
    SaveScreenshot("canvas");
    // Dragged up by 200, the green row spans y 50 to 100, and the view begins at 70, which leaves
    // 30 pixels.
    EXPECT_EQ(CountPixels({300, 0, 1, 600}, IsColor(0, 255, 0)), 30) << "the mask cuts the row that has come into view";
    EXPECT_GT(CountPixels({15, 22, 60, 28}, IsColor(0, 0, 0, 40)), 100);
    EXPECT_GT(CountPixels({15, 22, 120, 28}, IsColor(207, 226, 250)), 300);
}

} // namespace
} // namespace Zeph::Engine
