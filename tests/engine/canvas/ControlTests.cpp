/*
 * Drives buttons, toggles, sliders, dropdowns and scroll views through injected pointer, wheel and
 * key input, and compares their values and rectangles with hand-computed ones. Controls are put
 * together from bare parts on a shared stage, and the scroll tests build on a fixture that adds a
 * view with content five times its height. Input positions are in stage coordinates, while the
 * measured areas are relative to the parent.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/scrolling/ScrollRect.h"
#include "engine/host/Frame.h"
#include "engine/object/Instantiate.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

class ControlTest : public EngineTest {
protected:
    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(ControlTest, ACopyKeepsSavedCallsButNotListeners)
{
    const auto original = Add<Image, Button>(Stage, {0, 0, 50, 50});
    // The call targets a child of the button, so a copy has to point to its own child. Destroying
    // the original below makes sure that it is not the original's dropdown that answers.
    original->OnClick.SavedCalls = {{Add<Dropdown>(original, {}), "Show"}};
    int clicks = 0;
    original->OnClick.AddListener([&] { ++clicks; });
    const auto copy = Instantiate(original->GetSceneObject(), Stage->GetTransform())->GetComponent<Button>();
    DestroyImmediate(original->GetSceneObject());
    // Drops listeners added in code but leaves the saved calls, so the click still reaches the
    // dropdown.
    copy->OnClick.RemoveAllListeners();

    Click(copy);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(1)) << "the copy's dropdown has no template to show";
}

TEST_F(ControlTest, AToggleGroupKeepsExactlyOneOn)
{
    const auto group = Attach<ToggleGroup>(Stage);
    std::string changes;
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 2; ++i) {
        const auto toggle = toggles.emplace_back(Add<Image, Toggle>(Stage, {i * 50.0f, 0, 50, 50}));
        toggle->SetCheckmark(Add<Image>(toggle, {}));
        toggle->SetGroup(group);
        toggle->OnValueChanged.AddListener([&changes, i](bool on) { changes += (on ? "+" : "-") + std::to_string(i); });
    }
    for (const int i : {0, 1, 1})
        Click(toggles[i]);
    // The toggle that was on reports its change before the new one does. The third click hits a
    // toggle that is already on and changes nothing, since the group would be left without one.
    EXPECT_EQ(changes, "+0-0+1");
    EXPECT_EQ(toggles[0]->Checkmark()->Tint().a, 0);
    EXPECT_EQ(toggles[1]->Checkmark()->Tint().a, 1);
}

TEST_F(ControlTest, ASliderFollowsPressesDragsAndKeys)
{
    const auto slider = Add<Image, Slider>(Stage, {100, 0, 200, 20});
    slider->SetFillRect(AddRect(slider, {}));
    slider->SetHandleRect(AddRect(slider, {-10, 0, 20, 0}));
    slider->SetMaxValue(20);
    slider->SetWholeNumbers(true);
    ClickAt({152, 10});
    // (152 - 100) / 200 * 20 = 5.2, rounded to 5, which fills 5 / 20 of 200, or 50.
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_EQ(AreaOf(slider->FillRect()), Rect({0, 0, 50, 20}));
    Fling({158, 10}, {30, 0});
    // The handle's center is at 150 and is gripped 8 to the right of it. At pointer 188 the center
    // is at 180, giving 8; jumping to the pointer would give 8.8, rounded to 9.
    EXPECT_EQ(slider->Value(), 8) << "a gripped handle does not jump to the pointer";
    slider->SetDirection(SlideDirection::RightToLeft);
    // Values now grow to the left, so the left arrow adds one. At 9 / 20 from the right the center
    // is at 110, and the handle starts 10 before it.
    PressKey(KeyCode::LeftArrow);
    EXPECT_EQ(slider->Value(), 9);
    EXPECT_FLOAT_EQ(AreaOf(slider->HandleRect()).x, 100);
}

TEST_F(ControlTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrAClickOutside)
{
    const auto dropdown = Add<Image, Dropdown>(Stage, {0, 0, 100, 30});
    dropdown->SetCaptionText(Add<Text>(dropdown, {}));
    dropdown->Template = AddRect(dropdown, {0, -200, 100, 200});
    dropdown->Template->SetPivot({0.5f, 1});
    dropdown->Template->SetOffsets({0, -200}, {100, 0});
    Add<Text>(Add<Image, Toggle>(dropdown->Template, {0, 0, 100, 20}), {});
    dropdown->Template->GetSceneObject()->SetActive(false);
    dropdown->SetOptions({"low", "middle", "high"});
    // Comes after the dropdown among its siblings and covers the place where the list opens, so
    // the choice below works only if the list is above it.
    Add<Image>(Stage, {0, 30, 100, 200});
    std::vector<int> chosen;
    dropdown->OnValueChanged.AddListener([&](int value) { chosen.push_back(value); });

    Click(dropdown);
    ClickAt({300, 300});
    EXPECT_FALSE(dropdown->IsExpanded());
    Click(dropdown);
    ClickAt({50, 40}); // With no room below, the list has opened upwards.
    // Three items of 20 stand on the dropdown's top edge at 30, and the last option is the lowest,
    // from 30 to 50. Closing by the click outside reported no choice.
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "high");
    EXPECT_FALSE(dropdown->IsExpanded());
}

/// A view 200 high over content 1000 high, at its top.
class ScrollRectTest : public ControlTest {
protected:
    ScrollRectTest()
    {
        View->Horizontal = false;
        View->Content = AddRect(View, {0, -800, 200, 1000});
        StepFrames();
    }

    // How far the content has moved up from its start: 0 at the top, 800 at the bottom, negative
    // when pulled below the top.
    float Scrolled() const { return AreaOf(View->Content).y + 800; }

    const Ref<ScrollRect> View = Add<Image, ScrollRect>(Stage, {0, 300, 200, 200});
};

TEST_F(ScrollRectTest, FollowsADragAndCoastsAfterAFling)
{
    Drag({100, 320}, {0, 80});
    EXPECT_NEAR(Scrolled(), 80, 0.01);
    // The normalized position is 1 at the top and 0 at the bottom: 1 - 80 / 800.
    EXPECT_NEAR(View->VerticalNormalizedPosition(), 0.9, 1e-4);

    Fling({100, 320}, {30, 100});
    const float speed = View->Velocity.y;
    EXPECT_NEAR(speed, 450, 100);
    StepSeconds(1);
    // Coasting keeps 0.135 of the speed per second. The sideways part of the fling has no effect,
    // as the view scrolls vertically.
    EXPECT_NEAR(View->Velocity.y, speed * 0.135, 0.1);
    EXPECT_EQ(AreaOf(View->Content).x, 0);
}

TEST_F(ScrollRectTest, AnElasticEdgeGivesAndSpringsBackToRest)
{
    PressAt({100, 480});
    // This first movement is used up in starting the drag; the 100 that follow are what pulls the
    // content.
    Glide({0, -11}, 1);
    Glide({0, -100});
    // The pull meets growing resistance: 100 * 0.55 / 200 = 0.275 goes into the divisor, so that
    // 100 pixels of pointer move the content about 43, and it could never move by the full view
    // height.
    EXPECT_NEAR(Scrolled(), -200 * (1 - 1 / 1.275), 0.01);
    // Steps of no length, with the pointer held and after its release, must not spoil the
    // velocity, as dividing a distance by their time would.
    Frame::Step(0);
    Release();
    Frame::Step(0);
    StepSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.002);
    EXPECT_EQ(View->Velocity, Vector2(0.0f));
}

TEST_F(ScrollRectTest, AClampedEdgeStopsTheWheel)
{
    View->Movement = MovementType::Clamped;
    View->ScrollSensitivity = 300;
    std::vector<float> positions;
    for (const Vector2 steps : {Vector2(0, 1), Vector2(0, -1), Vector2(1, 0), Vector2(0, -9)}) {
        TurnWheel({100, 400}, steps);
        positions.push_back(Scrolled());
    }
    // Up at the top does nothing, one step down moves 300, a sideways step counts as vertical
    // because the view has no other direction, and nine steps stop at the end.
    EXPECT_THAT(positions, ElementsAre(0, 300, 600, 800));
}

TEST_F(ScrollRectTest, AScrollbarScrollsAndGivesItsRoomBackWhenItIsNotNeeded)
{
    const auto viewport = AddRect(View, {0, 0, 200, 200});
    View->Content->SetParent(viewport, false);
    View->SetViewport(viewport);
    const auto bar = Add<Image, Scrollbar>(View, {180, 0, 20, 200});
    bar->SetDirection(SlideDirection::BottomToTop);
    bar->SetHandleRect(AddRect(bar, {}));
    View->SetVerticalScrollbar(bar);
    View->SetVerticalScrollbarVisibility(ScrollbarVisibility::AutoHideAndExpandViewport);
    StepFrames(2);
    EXPECT_EQ(viewport->Size(), Vector2(180, 200));
    // The view shows a fifth of the content, so the handle is 40 of 200 high and rests at the top.
    EXPECT_NEAR(AreaOf(bar->HandleRect()).y, 160, 0.01);

    Fling({190, 480}, {0, -80});
    // The handle can travel 160, so 80 is half of the 800 to scroll. A click on the track below it
    // then moves on by one view height, 200, instead of jumping to the pointer.
    EXPECT_NEAR(Scrolled(), 400, 0.1);
    ClickAt({190, 310});
    EXPECT_NEAR(Scrolled(), 600, 0.1);

    View->Content->SetSizeDelta({200, 100});
    StepFrames(2);
    EXPECT_FALSE(bar->IsActiveAndEnabled());
    EXPECT_EQ(viewport->Size(), Vector2(200, 200));
}

} // namespace
} // namespace Zeph::Engine
