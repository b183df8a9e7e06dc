/*
 * Feeds mouse, finger and key input to the engine and checks what the input state, the event
 * system and the canvas controls make of it. The fixture owns a stage canvas and two records:
 * AddButton makes buttons that each add a letter to Clicks, and Watch adds event kinds to Seen. A
 * test lays out graphics, sends input, and compares the records in order, so a missing, extra or
 * misplaced reaction shows up. Input posted directly takes effect as frames are stepped.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/input/events/EventSystem.h"
#include "engine/input/events/EventTrigger.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Kind = EventTriggerType;

class InputTest : public EngineTest {
protected:
    /// Notes these kinds of event, as they reach `target`, in `Seen`.
    void Watch(const Ref<Component>& target, std::initializer_list<Kind> kinds)
    {
        const Ref<EventTrigger> trigger = Attach<EventTrigger>(target);
        // The handler copies `kind`, since the loop variable is gone by the time an event arrives.
        for (const Kind kind : kinds)
            trigger->Add(kind, [this, kind](BaseEventData&) { Seen.push_back(kind); });
    }

    Ref<Button> AddButton(const Ref<Component>& parent, Rect area, char name)
    {
        Ref<Button> button = Add<Image, Button>(parent, area);
        button->OnClick.AddListener([this, name] { Clicks += name; });
        return button;
    }

    // Built with the fixture, after the EngineTest base and before the test body, so tests can
    // parent to it at once.
    const Ref<Canvas> Stage = CreateStage();
    std::vector<Kind> Seen;
    std::string Clicks;
};

TEST_F(InputTest, ATapWithinOneFrameIsSpreadOverTwo)
{
    // All four posts are queued before a frame runs. Press and release must not share a frame, or
    // code that polls once per frame would miss the tap.
    Input::PostMouseMove({5, 5});
    Input::PostMouseButton(MouseButton::Left, true);
    Input::PostMouseButton(MouseButton::Left, false);
    Input::PostMouseMove({90, 90});

    StepFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    // The left mouse button also appears as a touch, although no finger was posted.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    StepFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    // The move to (90, 90) was posted after the release, so it must wait for the third frame;
    // otherwise the tap would end in the wrong place.
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(5, 5));
    StepFrames();
    EXPECT_EQ(Input::MousePosition(), Vector2(90, 90));
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeError);
}

TEST_F(InputTest, FingersWorkApartAndTheFirstActsAsTheMouse)
{
    AddButton(Stage, {0, 0, 50, 50}, 'a');
    AddButton(Stage, {100, 0, 50, 50}, 'b');
    // Finger 7 lands first and so drives the mouse position, though its id is the higher one.
    Finger(7, TouchPhase::Began, {10, 10});
    Finger(3, TouchPhase::Began, {110, 10});
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));

    Finger(3, TouchPhase::Ended, {110, 10});
    // A cancelled touch ends without a click, so 'a' is missing while finger 3, which ended
    // normally, gives 'b'.
    Finger(7, TouchPhase::Canceled, {10, 10});
    EXPECT_EQ(Clicks, "b");
}

TEST_F(InputTest, EventsComeInOrderAndBubbleFromAChild)
{
    const auto parent = Add<Image>(Stage, {0, 0, 100, 100});
    Add<Image>(parent, {0, 0, 50, 50});
    Watch(parent,
        {Kind::PointerEnter, Kind::PointerDown, Kind::BeginDrag, Kind::Drag, Kind::PointerUp, Kind::EndDrag,
            Kind::PointerExit, Kind::PointerClick});
    PressAt({10, 10});
    // Nine pixels from the press are still too few to begin a drag, so no drag event has arrived
    // yet.
    MoveMouse({19, 10});
    EXPECT_THAT(Seen, ElementsAre(Kind::PointerEnter, Kind::PointerDown));

    Seen.clear();
    // The press hit the child, yet the parent hears of it all. Leaving the parent gives
    // PointerExit first, and the release outside gives no PointerClick.
    MoveMouse({200, 10});
    Release();
    EXPECT_THAT(Seen, ElementsAre(Kind::PointerExit, Kind::BeginDrag, Kind::Drag, Kind::PointerUp, Kind::EndDrag));
}

TEST_F(InputTest, DraggingWhatHoldsAButtonCancelsItsClick)
{
    const auto list = Add<Image>(Stage, {0, 0, 200, 200});
    Watch(list, {Kind::BeginDrag});
    AddButton(list, {0, 0, 100, 100}, 'a');
    // The short fling still counts as a click on the button. The long one becomes a drag for the
    // list around it, and that takes the click away: one letter, one BeginDrag.
    Fling({10, 10}, {5, 0});
    Fling({10, 10}, {50, 0});
    EXPECT_EQ(Clicks, "a");
    EXPECT_THAT(Seen, ElementsAre(Kind::BeginDrag));
}

TEST_F(InputTest, TheClickGoesToWhatIsDrawnOnTop)
{
    const Rect area{0, 0, 100, 100};
    const auto first = AddButton(Stage, area, 'a');
    const auto second = AddButton(Stage, area, 'b');
    // Clicks are aimed at the place of `first`, and whichever button lies on top there takes them.
    // The later sibling gives 'b'; once it is moved to the front of the list it is drawn first,
    // and 'a' answers.
    Click(first);
    second->GetTransform()->SetAsFirstSibling();
    Click(first);

    const auto lifted = Attach<Canvas>(second);
    Attach<GraphicRaycaster>(second);
    // Sorting order 5 lifts `second` over its sibling in spite of its place in the hierarchy,
    // giving 'b' again.
    lifted->SetOverrideSorting(true);
    lifted->SetSortingOrder(5);
    Click(first);

    const auto later = CreateStage();
    // Both canvases now have order 5, and the one created later wins with 'c'. When its button
    // stops blocking raycasts, the click falls through to 'b'.
    later->SetSortingOrder(5);
    const auto third = AddButton(later, area, 'c');
    Click(first);
    Attach<CanvasGroup>(third)->BlocksRaycasts = false;
    Click(first);
    EXPECT_EQ(Clicks, "babcb");
}

TEST_F(InputTest, MasksAndLockedGroupsKeepClicksAway)
{
    const auto mask = Add<Image, Mask>(Stage, {0, 0, 50, 50});
    AddButton(mask, {0, 0, 100, 100}, 'a');
    // (75, 75) lies inside the 100 wide button but outside the 50 wide mask, so nothing is hit
    // there.
    ClickAt({75, 75});
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverObject());
    ClickAt({25, 25});
    // A locked group still catches the pointer, so the last click is over an object but adds no
    // second 'a'.
    Attach<CanvasGroup>(mask)->SetInteractable(false);
    ClickAt({25, 25});
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject());
    EXPECT_EQ(Clicks, "a");
}

TEST_F(InputTest, ClicksFindACanvasThroughItsCamera)
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->Viewport = {0.25f, 0, 0.5f, 1};
    camera->GetTransform()->SetEulerAngles({20, 70, 0});
    Stage->SetRenderMode(RenderMode::ScreenSpaceCamera);
    Stage->SetWorldCamera(camera);
    AddButton(Stage, {0, 0, 50, 50}, 'a');
    // The button starts at the left edge of the camera's picture, not of the screen, and is 50
    // wide: offsets 2 and 48 hit, -2 and 52 miss. The camera's tilt must make no difference.
    const float left = camera->PixelRect().x;
    for (const float x : {left - 2, left + 2, left + 48, left + 52})
        ClickAt({x, 25});
    EXPECT_EQ(Clicks, "aa");
}

TEST_F(InputTest, AHandlerMayThrowOrDestroyEverything)
{
    const auto button = AddButton(Stage, {0, 0, 50, 50}, 'a');
    button->OnClick.AddListener([] { throw Error("bad listener"); });
    Click(button);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(1));

    // This drops the letter listener of AddButton as well as the throwing one.
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener([this] {
        // The canvas, the button being called and the event system go away while the event is
        // still being handled. The dispatch must not touch them afterwards, and the later click
        // must cope without an event system.
        DestroyImmediate(Stage->GetSceneObject());
        DestroyImmediate(EventSystem::Current()->GetSceneObject());
    });
    PressKey(KeyCode::Return);
    EXPECT_FALSE(button);
    ClickAt({25, 25});
}

} // namespace
} // namespace Zeph::Engine
