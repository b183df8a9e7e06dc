/*
 * Builds small layouts, steps a frame and compares the resulting rectangles with worked-out ones.
 * Setters take effect on the next step, so a test changes a layout, steps and then measures. Child
 * areas are relative to the parent's lower left corner, which is why padding and rows counted from
 * the top appear as y values subtracted from the height. The last test reads running totals of the
 * update work instead of sizes.
 */
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/host/Screen.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;

class LayoutTest : public EngineTest {
protected:
    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(LayoutTest, TheScalerMatchesTheReferenceWidthOrHeight)
{
    Screen::SetSize(1500, 2000);
    const auto scaler = Attach<CanvasScaler>(Stage);
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {750, 500};
    StepFrames();
    // Matching the width gives scale 1500 / 750 = 2, so the stage is 750 by 1000 units. Matching
    // the height gives 2000 / 500 = 4 and 375 by 500.
    EXPECT_EQ(Stage->GetRectTransform()->Size(), Vector2(750, 1000));
    scaler->MatchWidthOrHeight = 1;
    StepFrames();
    EXPECT_EQ(Stage->GetRectTransform()->Size(), Vector2(375, 500));
    // In world space the stage still covers the screen in pixels, whatever the scale.
    EXPECT_EQ(Stage->GetRectTransform()->WorldCorners()[2], Vector3(1500, 2000, 0));
}

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleRoom)
{
    const auto row = Add<HorizontalLayoutGroup>(Stage, {0, 0, 100, 50});
    row->SetPadding({.Left = 4, .Right = 6, .Top = 5});
    row->SetSpacing(10);
    const auto first = Add<LayoutElement>(row, {});
    first->SetMinWidth(20);
    first->SetPreferredWidth(100);
    first->SetPreferredHeight(30);
    const auto second = Add<LayoutElement>(row, {});
    second->SetMinWidth(40);
    second->SetFlexibleWidth(1);
    second->SetFlexibleHeight(1);
    // An ignored child takes neither a width nor a spacing; otherwise the numbers below would be
    // off by 10.
    Add<LayoutElement>(row, {})->SetIgnoreLayout(true);

    // Padding and one spacing take 20. Of 50, 30 are left, less than the minimums 20 and 40, which
    // are kept and overflow. Of 120, 100 are left, and the 40 above the minimums go to the first,
    // which prefers more. Of 300, 280 are left: the first gets its 100 and the flexible second the
    // remaining 180.
    const std::tuple<float, float, float> cases[] = {{50, 20, 40}, {120, 60, 40}, {300, 100, 180}};
    for (const auto& [width, firstWidth, secondWidth] : cases) {
        row->GetRectTransform()->SetSizeDelta({width, 50});
        StepFrames();
        // The top padding leaves 45 of the height. The first child prefers 30 and hangs from the
        // top at 15, while the flexible second fills all 45.
        EXPECT_EQ(AreaOf(first), Rect({4, 15, firstWidth, 30}));
        EXPECT_EQ(AreaOf(second), Rect({14 + firstWidth, 0, secondWidth, 45}));
    }
}

TEST_F(LayoutTest, NestedGroupsGrowWithWrappedTextInOneFrame)
{
    const auto column = Add<VerticalLayoutGroup>(Stage, {0, 0, 120, 10});
    Attach<ContentSizeFitter>(column)->SetVerticalFit(FitMode::PreferredSize);
    const auto text = Add<Text>(Add<VerticalLayoutGroup>(column, {}), {});
    const auto footer = Add<LayoutElement>(column, {});
    footer->SetMinHeight(7);
    text->SetText("short");
    StepFrames();
    const float line = AreaOf(text).height;
    EXPECT_EQ(AreaOf(column).height, line + 7);

    text->SetText("a sentence that is far too long for a single line");
    StepFrames();
    // The height of wrapped text depends on its width, so widths have to be settled through both
    // groups before heights are asked for and the column is fitted.
    EXPECT_EQ(AreaOf(text).width, 120);
    EXPECT_GE(AreaOf(text).height, 3 * line);
    footer->GetSceneObject()->SetActive(false);
    StepFrames();
    EXPECT_EQ(AreaOf(column).height, AreaOf(text).height);
}

TEST_F(LayoutTest, AGridFillsRowsOrWithFixedRowsColumns)
{
    const auto grid = Add<GridLayoutGroup>(Stage, {0, 0, 100, 100});
    grid->SetCellSize({30, 20});
    grid->SetSpacing({5, 10});
    Ref<RectTransform> fourth;
    for (int i = 0; i < 4; ++i)
        fourth = AddRect(grid, {});
    StepFrames();
    // Three cells and two gaps take exactly 100, so the fourth starts a second row, at 100 - 20 -
    // 10 - 20 = 50.
    EXPECT_EQ(AreaOf(fourth), Rect({0, 50, 30, 20}));

    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(TextAnchor::LowerRight);
    StepFrames();
    // Three rows fill downwards first, so the fourth cell heads a second column. The block is 65
    // by 80 in the lower right corner, which puts that cell at 35 + 35 = 70 and 80 - 20 = 60.
    EXPECT_EQ(AreaOf(fourth), Rect({70, 60, 30, 20}));
}

TEST_F(LayoutTest, OnlyWhatChangedIsRebuilt)
{
    const auto column = Add<VerticalLayoutGroup>(Stage, {0, 0, 300, 300});
    column->SetChildForceExpandWidth(true);
    Ref<Text> text;
    for (int i = 0; i < 5; ++i) {
        text = Add<Text>(column, {});
        text->SetText("ab");
    }
    StepFrames();
    // A copy of the totals, which go on counting; the checks below compare differences.
    const CanvasUpdates::Statistics before = CanvasUpdates::Totals;
    StepFrames(3);
    EXPECT_EQ(CanvasUpdates::Totals.CanvasesBatched, before.CanvasesBatched);
    // The same letters in another order keep the text's width, so one mesh changes but no neighbor
    // has to move. Extra frames would reveal work that repeats.
    text->SetText("ba");
    StepFrames(3);
    EXPECT_EQ(CanvasUpdates::Totals.MeshesBuilt, before.MeshesBuilt + 1);
    EXPECT_EQ(CanvasUpdates::Totals.CanvasesBatched, before.CanvasesBatched + 1);
}

} // namespace
} // namespace Zeph::Engine
