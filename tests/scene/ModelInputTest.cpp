/*
 * Injects mouse input into small scenes and checks what the input components report or how they
 * move their objects. The first group records the callbacks of ModelClick as text, so that order
 * and position are compared together. The second loads prefabs with rotating, panning and orbiting
 * components and compares transforms after a known number of pixels, frames or seconds.
 */
#include "SceneTest.h"

#include "base/Format.h"
#include "engine/canvas/Canvas.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/SphereCollider.h"
#include "scene/input/ModelClick.h"
#include "scene/input/_CameraMove.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// Puts a ModelClick on a box of 100 x 100 about the origin, which is 50 to 150 on the screen in
// both directions, and logs its five callbacks.
class ModelClickTest : public SceneTest {
protected:
    ModelClickTest()
    {
        model->GetSceneObject()->AddComponent<BoxCollider>()->Size = {100, 100, 1};
        // The inner function keeps the name, so one recorder serves all five callbacks; it writes
        // into this fixture and must not outlive it.
        const auto record = [this](const char* name) {
            return [this, name](Vector2 at) { calls.push_back(Format("{0} {1},{2}", name, at.x, at.y)); };
        };
        model->PressDownCallback = record("down");
        model->PressUpCallback = record("up");
        model->ClickCallback = record("click");
        model->LongClickCallBack = record("long");
        model->BreakLongClickCallback = record("break");
    }

    /// The calls so far, once any pending long-press check has run.
    std::vector<String> Settled()
    {
        StepSeconds(0.5);
        // Emptying the list here lets each expectation see only the gesture since the last call.
        return std::exchange(calls, {});
    }

    Ref<ModelClick> model = SceneObject::Create()->AddComponent<ModelClick>();
    std::vector<String> calls;
};

TEST_F(ModelClickTest, TellsTapsHoldsAndDragsApart)
{
    ClickAt({90, 80});
    EXPECT_THAT(Settled(), ElementsAre("down 90,80", "up 90,80", "click 90,80"));

    PressAt({90, 80});
    EXPECT_THAT(Settled(), ElementsAre("down 90,80", "long 90,80"));
    Release();
    // Letting go after a long press ends the hold as well, and no click follows.
    EXPECT_THAT(Settled(), ElementsAre("up 90,80", "break 100,90"));

    PressAt({90, 80});
    Settled();
    // Moving 11 pixels breaks the hold once, at the place where that was noticed; the longer move
    // adds nothing. The up still comes although 190 lies outside the box.
    MoveMouse({101, 80});
    MoveMouse({190, 80});
    Release();
    EXPECT_THAT(Settled(), ElementsAre("break 101,80", "up 190,80"));

    PressAt({90, 80});
    // A move of 10 pixels before the wait leaves neither a click nor a break for the release.
    MoveMouse({100, 80});
    Settled();
    Release();
    EXPECT_THAT(Settled(), ElementsAre("up 100,80"));
}

TEST_F(ModelClickTest, ALongPressCheckBelongsToItsOwnPress)
{
    ClickAt({90, 80});
    StepSeconds(0.1);
    PressAt({90, 80});
    // About a quarter of a second has passed since the first press but only 0.15 s since the
    // second. A check left over from the first press would report a long press here.
    StepSeconds(0.15);
    EXPECT_EQ(calls.back(), "down 90,80");
    // Destroying the component must also cancel the check that is still pending for the second
    // press.
    Destroy(model);
    EXPECT_EQ(Settled().back(), "down 90,80");
}

TEST_F(ModelClickTest, TheInterfaceAndNearerCollidersTakeThePress)
{
    AddPanel(CreateStage(), {50, 50, 20, 20}, Color::White());
    const auto ball = SceneObject::Create()->AddComponent<SphereCollider>();
    ball->Center = {30, 30, -3};
    ball->Radius = 5;
    StepFrames();
    // The first point is on the panel and the second on the ball, 4.2 pixels from its centre at
    // 130,130 and in front of the box. The third is one pixel beside the box.
    for (const Vector2 point : {Vector2(60, 60), Vector2(133, 133), Vector2(151, 100)})
        ClickAt(point);
    EXPECT_THAT(Settled(), ElementsAre());

    // At 134,134 the ball is 5.7 pixels away, beyond its radius of 5, so the box gets the press.
    // The release over the panel is not reported.
    PressAt({134, 134});
    MoveMouse({60, 60});
    Release();
    EXPECT_THAT(Settled(), ElementsAre("down 134,134"));
}

using SceneInputTest = SceneTest;

TEST_F(SceneInputTest, DragsTurnModelAndCameraAndTheModelIdlesOtherwise)
{
    Load(R"({"components": {"EventSystem": {}, "Canvas": {}, "GraphicRaycaster": {}, "Image": {}, "EventTrigger": {},
        "TouchRotateModel": {"_model": "Model", "_eventTrigger": ""}, "TouchRotate": {"_uiCamera": "Eye", "_eventTrigger": ""}},
        "children": [{"name": "Model"}, {"name": "Eye", "components": {"Transform": {"LocalEulerAngles": [30, 0, 0]}}}]})");
    StepFrames(10);
    // Ten idle frames turn the model by -10 degrees, one a frame, which reads as 350.
    EXPECT_THAT(At("Model")->EulerAngles(), IsNear(0, 350, 0));

    PressAt({20, 100});
    // The angle is read after the press, since frames that pass before it still turn the model.
    const float held = At("Model")->EulerAngles().y;
    MoveMouse({40, 100});
    MoveMouse({120, 100});
    EXPECT_THAT(At("Model")->EulerAngles(), IsNear(0, held - 20, 0));
    EXPECT_THAT(At("Eye")->EulerAngles(), IsNear(30, 20, 0));
    Release();
    StepFrames(5);
    // Five idle frames after the release add about 5 degrees to the 20 of the drag.
    EXPECT_LT(At("Model")->EulerAngles().y, held - 24);
}

TEST_F(SceneInputTest, CameraPansAndZoomsWithinItsLimit)
{
    AddPanel(CreateStage(), {0, 0, 20, 20}, Color::White());
    Load(R"({"components": {"_CameraMove": {}}})");
    String events;
    At<_CameraMove>("")->TouchDown += [&] { events += "down "; };
    At<_CameraMove>("")->TouchUp += [&] { events += "up"; };
    PressAt({100, 100});
    MoveMouse({150, 110});
    Release();
    EXPECT_EQ(events, "down up");
    // The camera moves against the drag by 0.2 a pixel: 50 across gives -10 in x, 10 up gives -2
    // in z.
    EXPECT_THAT(At("")->Position(), IsNear(-10, 0, -2));

    TurnWheel({10, 10}, {0, -1});
    for (int i = 0; i < 12; ++i)
        TurnWheel({100, 100}, {0, 1});
    // A notch is worth 10, as the step back to 78 shows. Twelve of them from -2 would reach 118,
    // but the limit holds the camera at 88.
    EXPECT_THAT(At("")->Position(), IsNear(-10, 0, 88));
    TurnWheel({100, 100}, {0, -1});
    EXPECT_THAT(At("")->Position(), IsNear(-10, 0, 78));
}

TEST_F(SceneInputTest, CameraRigTurnsAndEasesBackUntilStopped)
{
    Load(R"({"components": {"_CameraMove": {"_mode": "Rotate", "_rotateSpeed": 80, "_parent": ""}}})");
    PressAt({50, 100});
    MoveMouse({150, 100});
    Release();
    EXPECT_THAT(At("")->EulerAngles(), IsNear(0, 80, 0));
    At<_CameraMove>("")->ResetRotate();
    StepSeconds(0.5);
    At<_CameraMove>("")->StopRotate();
    StepSeconds(1);
    // Half a second brings the rig about half of the way back from 80, and the second after
    // StopRotate changes nothing. The tolerance leaves room for the length of a frame.
    EXPECT_NEAR(At("")->EulerAngles().y, 40, 2.5);
}

TEST_F(SceneInputTest, OrbitIgnoresTheTargetsScale)
{
    Load(
        R"({"children": [{"name": "Sun", "components": {"Transform": {"LocalPosition": [1,0,0], "LocalScale": [3,1,2]}}},
        {"name": "Moon", "components": {"Transform": {"LocalPosition": [1,2,5]}, "CameraRotateRound": {"Target": "Sun"}}}]})");
    StepSeconds(3);
    // The offset from Sun goes from (0,2,5) to (5,2,0), a quarter turn in three seconds. Scale
    // would have stretched it, and the view direction stays as it was.
    EXPECT_THAT(At("Moon")->Position(), IsNear(6, 2, 0));
    EXPECT_THAT(At("Moon")->Forward(), IsNear(0, 0, 1));
}

} // namespace

} // namespace Zeph
