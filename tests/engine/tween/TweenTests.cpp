/*
 * Runs tweens on the transform of a fresh scene object, steps the engine's time and checks where
 * the values stand and which callbacks ran. A tween starts without being kept by the caller; the
 * tests hold one only to ask later whether it is active.
 */
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    const Ref<Transform> node = SceneObject::Create()->GetTransform();
};

TEST_F(TweenTest, FollowsItsCurveAndEndsExactly)
{
    node->SetLocalPosition({1, 10, 0});
    int completions = 0;
    // Relative makes the target 10 + 80 = 90. Half way, the cubic curve has covered 0.125 of the
    // distance: 10 + 80 * 0.125 = 20.
    const auto tween =
        Tweens::LocalMoveY(node, 80, 1)->SetRelative()->SetEase(Ease::InCubic)->OnComplete([&] { ++completions; });

    StepSeconds(0.5);
    EXPECT_NEAR(node->LocalPosition().y, 20, 0.01);
    StepSeconds(1);
    EXPECT_EQ(node->LocalPosition(), Vector3(1, 90, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEvenWithinOneFrame)
{
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(node->LocalPosition().y); };
    Tweens::NewSequence()
        ->AppendInterval(0.001f)
        ->Append(Tweens::LocalMoveY(node, 1, 0.001f)->OnStart(note))
        ->AppendCallback(note)
        ->Append(Tweens::LocalMoveY(node, 2, 0.001f)->SetRelative())
        ->OnComplete(note);

    // The second move takes its start when its turn comes, not when it is built: 1 + 2 = 3.
    StepFrames(3);
    EXPECT_THAT(seen, ElementsAre(0, 1, 3));
}

TEST_F(TweenTest, TurnsTheShortWayAndStopsWhereItIsKilled)
{
    node->SetLocalEulerAngles({0, 340, 0});
    Tweens::LocalRotate(node, Vector3(0.0f), 1)->SetEase(Ease::Linear);
    StepSeconds(0.5);

    EXPECT_EQ(Tweens::Kill(node), 1);
    StepSeconds(1);
    // From 340 to 360 the middle is 350; the long way round would give 170. Killing leaves the
    // angle there instead of jumping to the end.
    EXPECT_NEAR(node->LocalEulerAngles().y, 350, 0.1);
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetAndAloneWhenItThrows)
{
    const auto orphan = Tweens::Scale(node, Vector3(2), 1)->OnComplete([] { ADD_FAILURE(); });
    float value = 0;
    Tweens::To<float>([] { return 0.0f; }, [](float) { throw Error("setter"); }, 1, 1);
    Tweens::To<float>([] { return 0.0f; }, [&](float now) { value = now; }, 1, 1);
    DestroyImmediate(node->GetSceneObject());

    StepSeconds(1.1);
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_EQ(value, 1);
    // A tween whose setter throws is ended at the first throw; if it ran on, later frames would
    // log again.
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1U);
}

} // namespace
} // namespace Zeph::Engine
