/*
 * Loads small scenes from JSON text, steps them frame by frame and checks what the behaviours did
 * to transforms, active flags, labels and the error log. The fixture registers one looping clip
 * with its controller, which the animation tests share; the others need only the scene they load.
 * Load has to come before At, which finds objects by their path in the loaded scene. The expected
 * numbers rest on frames of 1/60 second.
 */
#include "SceneTest.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "scene/behaviours/AlwaysLookAtNextPosition.h"
#include "scene/behaviours/AnimatorEventCenter.h"
#include "scene/behaviours/MovingTracker.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

class BehavioursTest : public SceneTest {
protected:
    BehavioursTest()
    {
        // The clip lifts Body by 60 units in one second, so one frame is one unit and a height can
        // be read as a frame count.
        content.Add("Rise.anim", R"({"Length": 1, "Loop": true,
            "Tracks": [{"Path": "Body", "Keys": [{"Time": 0, "Value": [0,0,0]}, {"Time": 1, "Value": [0,60,0]}]}],
            "Events": [{"Time": 0.5, "Function": "OnFrameEventCallback", "Text": "half"}]})");
        content.Add("Rising.controller", R"({"States": [{"Name": "Rise", "Clip": {"asset": "Rise"}}]})");
    }
};

TEST_F(BehavioursTest, AnimatorRewindsWhenShownAgainUnlessToldToContinue)
{
    // Closes both the components and the object, so Plain and Kept differ only in the extra
    // component placed before it.
    const std::string rest = R"("Animator": {"Controller": {"asset": "Rising"}}}, "children": [{"name": "Body"}]})";
    Load(R"({"children": [{"name": "Plain", "components": {)" + rest +
        R"(, {"name": "Kept", "components": {"_AnimatorContinueOnEnable": {}, )" + rest + "]}");
    // After 80 frames both bodies are 20 frames into their second loop. The 7 hidden frames
    // advance neither. Plain then starts from zero and reaches 5, while Kept goes on to 85 - 60 =
    // 25.
    StepFrames(80);
    root->SetActive(false);
    StepFrames(7);
    root->SetActive(true);
    StepFrames(5);
    EXPECT_THAT(At("Plain/Body")->Position(), IsNear(0, 5, 0));
    EXPECT_THAT(At("Kept/Body")->Position(), IsNear(0, 25, 0));
}

TEST_F(BehavioursTest, ClipEventsReachTheLatestCallbackOnceALoopUntilDestruction)
{
    Load(R"({"components": {"Animator": {"Controller": {"asset": "Rising"}}, "AnimatorEventCenter": {}}})");
    // Lets the event at 0.5 pass once with no callback registered; it must neither fail nor be
    // delivered later.
    StepSeconds(1);
    const auto heard = std::make_shared<String>();
    // The second registration takes the place of this one, so "replaced" must not turn up in the
    // result.
    At<AnimatorEventCenter>("")->RegisterEventCallback([=](const String&) { *heard += "replaced"; });
    At<AnimatorEventCenter>("")->RegisterEventCallback([=](const String& name) { *heard += name; });
    StepSeconds(2);
    EXPECT_EQ(*heard, "halfhalf");
    DestroyImmediate(root);
    // The callback holds its own copy of the shared pointer. A count of 1 proves that destroying
    // the scene released it.
    EXPECT_EQ(heard.use_count(), 1);
}

TEST_F(BehavioursTest, RandomDelayPausesBetweenSinglePlays)
{
    Load(R"({"components": {"Animation": {"Clip": {"asset": "Rise"}}, "_AnimationRandomDelay": {"_maxRandom": 2.5}},
        "children": [{"name": "Body"}]})");
    StepSeconds(2.9);
    // The clip itself is marked as looping, yet it is found stopped with Body resting at its last
    // key, 60.
    EXPECT_FALSE(At<Animation>("")->IsPlaying());
    EXPECT_THAT(At("Body")->Position(), IsNear(0, 60, 0));
    StepSeconds(0.8);
    EXPECT_TRUE(At<Animation>("")->IsPlaying());
}

TEST_F(BehavioursTest, BillboardsFaceTheMainCamera)
{
    // The direction to the camera is (3, 3, -4), of length 5.83, which gives B (0.514, 0.514,
    // -0.686). Dropping one of the 3s leaves a length of 5 and so the 0.6 and -0.8 of C and D. A
    // ignores the camera's offset and looks straight back along z.
    camera->GetTransform()->SetPosition({3, 3, -4});
    Load(R"({"children": [{"name": "A", "components": {"_BillBoard": {}}},
        {"name": "B", "components": {"_BillBoard": {"Type": "ByMove"}}},
        {"name": "C", "components": {"_BillBoard_UpdatePerFrame": {"Type": "ByMoveIgnoreY"}}},
        {"name": "D", "components": {"_BillBoard_UpdatePerFrame": {"Type": "ByMoveIgnoreX"}}}]})");
    StepFrames();
    EXPECT_THAT(At("A")->Forward(), IsNear(0, 0, -1));
    EXPECT_THAT(At("B")->Forward(), IsNear(0.514f, 0.514f, -0.686f));
    EXPECT_THAT(At("C")->Forward(), IsNear(0.6f, 0, -0.8f));
    EXPECT_THAT(At("D")->Forward(), IsNear(0, 0.6f, -0.8f));
}

TEST_F(BehavioursTest, TravellerFacesItsWayAndItsTrackIsDrawn)
{
    Load(R"({"components": {"AlwaysLookAtNextPosition": {}, "MovingTracker": {"SampleRate": 0}}})");
    Gizmo::Visible = true;
    StepFrames();
    At("")->SetPosition({50, 0.1f, 0});
    StepFrames(2);
    EXPECT_THAT(At("")->Forward(), IsNear(1, 0, 0));
    // The track from x = 0 to 50 starts at the middle of the view, pixel 100, and covers one pixel
    // a unit.
    EXPECT_NEAR(CountPixels({100, 98, 60, 4}, IsColor(0, 255, 0)), 50, 1);

    At("")->SetPosition({});
    // Without the reset, the jump back to the origin would count as travel to the left and turn
    // the object round.
    At<AlwaysLookAtNextPosition>("")->Reset();
    At<MovingTracker>("")->SampleRate = 10;
    StepFrames(20);
    EXPECT_THAT(At("")->Forward(), IsNear(1, 0, 0));
    // A rate of 0 stored a position in each of the first 3 frames; a rate of 10 stores one every
    // ten frames, so 20 frames add 2.
    EXPECT_EQ(At<MovingTracker>("")->Positions().size(), 3 + 2);
}

TEST_F(BehavioursTest, ATrackKeepsOnlyItsNewestPositions)
{
    Load(R"({"components": {"MovingTracker": {"SampleRate": 1}}})");
    const auto tracker = At<MovingTracker>("");
    // Five frames more than the track can hold, so that the oldest entries have to be dropped.
    StepFrames(MovingTracker::MaxPositions + 5);
    ASSERT_EQ(tracker->Positions().size(), MovingTracker::MaxPositions);
    At("")->SetPosition({1, 2, 3});
    StepFrames(10);
    const std::vector<Vector3>& positions = tracker->Positions();
    ASSERT_EQ(positions.size(), MovingTracker::MaxPositions);
    // Exactly ten new entries, with the newest at the back, show that positions leave from the
    // front one at a time.
    EXPECT_EQ(std::count(positions.begin(), positions.end(), Vector3(1, 2, 3)), 10);
    EXPECT_EQ(positions.back(), Vector3(1, 2, 3));
}

TEST_F(BehavioursTest, DelayShowsItsChildOnce)
{
    Load(R"({"components": {"Delay": {"delayTime": 0.09}}, "children": [{"name": "Child"}]})");
    const Ref<SceneObject> child = At("Child")->GetSceneObject();
    // The delay of 0.09 is 5.4 frames. Counted from the first frame it runs out in the seventh, so
    // six frames must still leave the child hidden.
    StepFrames(6);
    EXPECT_FALSE(child->ActiveSelf());
    StepFrames();
    EXPECT_TRUE(child->ActiveSelf());
    // Hiding the child by hand shows that the delay fires once and does not keep forcing it
    // active.
    child->SetActive(false);
    StepFrames();
    EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(BehavioursTest, DebugPanelTogglesAndLabelsItsItems)
{
    Load(R"({"components": {"_ItemVisibleSetting": {"_buttonList": ["Switch"], "_itemList": ["Fog"]}},
        "children": [{"name": "Switch", "components": {"Button": {}, "Text": {}}}, {"name": "Fog", "active": false}]})");
    // The label is already set after loading, with no frame stepped; the "! " prefix marks an item
    // that is hidden.
    EXPECT_EQ(At<Text>("Switch")->GetText(), "! Fog");
    At<Button>("Switch")->OnClick.Invoke();
    EXPECT_EQ(At<Text>("Switch")->GetText(), "Fog");
    EXPECT_TRUE(At("Fog")->GetSceneObject()->ActiveSelf());
}

TEST_F(BehavioursTest, BrokenSceneDataGivesOneErrorThatNamesTheComponent)
{
    const std::pair<std::string, std::string> cases[] = {{"TouchRotate", "{}"}, {"TouchRotateModel", "{}"},
        {"CameraRotateRound", "{}"}, {"ModelAlpha", "{}"}, {"_shadow", "{}"}, {"TrailDelayActive", "{}"},
        {"BlurEffect", "{}"}, {"BlurBg", "{}"}, {"Delay", "{}"}, {"_AnimatorContinueOnEnable", "{}"},
        {"_BillBoard", "{}"}, {"_ItemVisibleSetting", R"({"_buttonList": [null]})"},
        {"PrefabLightmapData", R"({"m_RendererInfo": [{}], "m_Lightmaps": [null]})"},
        {"PrefabLightmapData", R"({"m_RendererInfo": [{"renderer": "", "lightmapIndex": -1}]})"}};
    std::string children;
    std::vector<testing::Matcher<String>> errors;
    for (const auto& [name, fields] : cases) {
        children += R"({"name": "Broken", "components": {")" + name + "\": " + fields + "}},";
        errors.push_back(testing::ResultOf(
            [](const String& text) { return text.ToUtf8(); }, testing::HasSubstr(": " + name + " on 'Broken'")));
    }
    // With no main camera, even a _BillBoard with default fields has nothing to face and must
    // report an error.
    camera->IsMain = false;
    // Each generated child ends in a comma, so the empty object at the end keeps the JSON valid.
    Load(R"({"components": {"MeshRenderer": {}}, "children": [)" + children + "{}]}");
    // Several frames are stepped so that a component which logged its error again each frame would
    // break the exact match below.
    StepFrames(3);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::UnorderedElementsAreArray(errors));
}

} // namespace

} // namespace Zeph
