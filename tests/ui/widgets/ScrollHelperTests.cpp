/*
 * Tests four helpers that sit on scroll views: two that settle on pages, one that shares drags
 * between nested views and one that handles two fingers. AddView builds the view for them, and the
 * tests drag it, let time pass and read the position. Its content is 3000 wide behind a window of
 * 600, so 2400 pixels of travel equal a normalized position of 1 and a page is a step of 0.25.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"
#include "ui/scrolling/PageViewScroll.h"
#include "ui/scrolling/ScrollPageTool.h"
#include "ui/scrolling/ScrollRectTool.h"
#include "ui/scrolling/ScrollViewLayers.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class ScrollHelperTest : public EngineTest {
protected:
    /// A horizontal view of 600 by 400 over five times its width, behind a viewport.
    template <class View = ScrollRect>
    Ref<View> AddView(const Ref<Component>& parent)
    {
        const Ref<View> view = Add<Image, View>(parent, {0, 0, 600, 400});
        view->Vertical = false;
        view->Content = AddRect(AddRect(view, {0, 0, 600, 400}), {0, 0, 3000, 400});
        return view;
    }

    const Ref<Canvas> Stage = CreateStage();
    std::vector<int> Pages;
    const Action<int> NotePage = [this](int page) { Pages.push_back(page); };
};

TEST_F(ScrollHelperTest, APageViewSnapsToTheNearestPage)
{
    const auto view = AddView(Stage);
    const auto pager = Attach<PageViewScroll>(view);
    // The page positions come from the content's layout group, so the call fails as long as there
    // is none.
    EXPECT_THROW(pager->RefreshPosList(), Error);
    Attach<HorizontalLayoutGroup>(view->Content);
    for (int i = 0; i < 6; ++i)
        AddRect(view->Content, {});
    pager->RefreshPosList();
    pager->SetOnPageChanged(NotePage);
    // Page 3 is at 3 * 600 / 2400 = 0.75. Index 5 would be at 1.25, beyond the end; it gives 0 and
    // is not reported as a page.
    EXPECT_EQ(pager->ScrollTo(3), 0.75f);
    EXPECT_EQ(pager->ScrollTo(5), 0);

    view->SetHorizontalNormalizedPosition(0.5f);
    // 300 of 2400 pixels lead to 0.625, as far from 0.5 as from 0.75, and the lower page wins. The
    // fling of 400 leads to about 0.67, which is nearer to 0.75.
    Drag({500, 100}, {-300, 0}); // Exactly between two pages.
    StepSeconds(0.3);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.5, 1e-4);
    Fling({500, 100}, {-400, 0});
    StepSeconds(1);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.75, 1e-4);
    EXPECT_THAT(Pages, ElementsAre(3, 2, 3));
}

TEST_F(ScrollHelperTest, ThePageToolTurnsOnePageForALongEnoughDrag)
{
    const auto view = AddView(Stage);
    const auto tool = Attach<ScrollPageTool>(view);
    // The page to start on counts from 1, so 3 of 5 is at 0.5, while the callback gets pages that
    // count from 0.
    tool->InitTool(view, 5, 3, 600, NotePage);
    // 150 pixels are too few to turn the page and 200 are enough. Even 1500 pixels turn just one
    // page, from 0.75 back to 0.5.
    const std::pair<float, float> drags[] = {{-150, 0.5f}, {-200, 0.75f}, {1500, 0.5f}};
    for (const auto& [distance, position] : drags) {
        Drag({300, 100}, {distance, 0});
        StepSeconds(1);
        EXPECT_NEAR(view->HorizontalNormalizedPosition(), position, 1e-4);
    }
    // Page 9 of 5 is held to the last one, which is reported as 4.
    tool->InitTool(view, 5, 9, 600, NotePage, 3, true);
    StepSeconds(1);
    EXPECT_THAT(Pages, ElementsAre(3, 2, 4));

    tool->InitTool(view, 1, 1, 600);
    EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0, 1e-4);
    EXPECT_THROW(tool->InitTool(nullptr, 1, 1, 1), Error);
    // A view without content is refused, just like a null one.
    EXPECT_THROW(tool->InitTool(Add<ScrollRect>(Stage, {}), 1, 1, 1), Error);
}

TEST_F(ScrollHelperTest, ANestedViewHandsCrossDragsToTheOuterOne)
{
    const auto outer = Add<ScrollRect>(Stage, {0, 0, 600, 400});
    outer->Content = AddRect(outer, {0, 0, 600, 4000});
    const auto inner = AddView(outer->Content);
    Attach<ScrollViewLayers>(inner)->parentScrollRect = outer;

    Drag({300, 300}, {0, -200});
    EXPECT_NEAR(AreaOf(outer->Content).y, -170, 30);
    // The inner view is off after a drag across its direction, but the next drag along it must
    // move it again.
    EXPECT_FALSE(inner->Enabled());
    Drag({500, 50}, {-200, 0});
    EXPECT_NEAR(AreaOf(inner->Content).x, -170, 30);

    // The outer view had the start of that gesture. It springs back only if it was also told of the end.
    StepSeconds(1);
    // The outer content moved sideways at the start of that drag.
    EXPECT_NEAR(AreaOf(outer->Content).x, 0, 0.01);
}

TEST_F(ScrollHelperTest, TwoFingersDoNotScrollAndOneGoesOnWithoutAJump)
{
    const auto view = AddView<ScrollRectTool>(Stage);
    // Without inertia the content moves by the drag alone, so its place can be compared exactly.
    view->Inertia = false;
    Finger(0, TouchPhase::Began, {500, 100});
    Finger(1, TouchPhase::Began, {400, 100});
    for (const float x : {350.0f, 300.0f})
        Finger(1, TouchPhase::Moved, {x, 100});
    Finger(0, TouchPhase::Ended, {500, 100});
    EXPECT_EQ(AreaOf(view->Content).x, 0);
    for (const float x : {290.0f, 250.0f})
        Finger(1, TouchPhase::Moved, {x, 100});
    // The first move after the other finger lifts, to 290, just sets the new starting point, and
    // 250 - 290 = -40 is scrolled. Counting from where this finger came down, 400, would make the
    // content jump by 150.
    EXPECT_NEAR(AreaOf(view->Content).x, -40, 0.01);
}

} // namespace
} // namespace Zeph
