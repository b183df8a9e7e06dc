/*
 * Drives two overlay features by stepping frames by hand: the frame rate label and the test for a
 * pointer over the interface. Both need an engine with its bindings registered and a canvas stage
 * to work on.
 */
#include "core/diagnostics/FpsCounter.h"
#include "core/helpers/GLobal.h"
#include "engine/Bindings.h"
#include "engine/host/Frame.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

class Overlay : public EngineTest {
protected:
    Overlay() { Registry::Global().Include(RegisterEngineBindings); }
};

TEST_F(Overlay, TheFrameRateIsMeasuredInUnscaledTimeWhileShown)
{
    // Scaled time stands still from here, so a rate can come only from unscaled time.
    Time::SetTimeScale(0);
    const Ref<FpsCounter> counter = Add<FpsCounter>(CreateStage(), {0, 0, 100, 40});
    const Ref<Text> label = Add<Text>(counter, {0, 0, 100, 40});
    StepFrames(29);
    EXPECT_EQ(label->GetText(), "");
    counter->SwitchFpsShown();
    // This long frame passes while the counter is hidden. If it were counted, the result would
    // drop below 60.
    Frame::Step(0.2);
    counter->SwitchFpsShown();
    StepFrames(2);
    EXPECT_EQ(label->GetText(), "60.00");
}

TEST_F(Overlay, ATouchIsOnTheInterfaceOnlyWhereSomethingIsHit)
{
    const auto isOnInterface = [](Vector2 position) {
        Input::PostMouseMove(position);
        // The posted move needs frames to pass before the interface can answer for the new
        // position.
        StepFrames(2);
        return GLobal::IsTouchOnUI();
    };
    EXPECT_FALSE(isOnInterface({50, 50}));
    AddPanel(CreateStage(), {0, 0, 100, 100}, Color::White());
    EXPECT_TRUE(isOnInterface({50, 50}));
    EXPECT_FALSE(isOnInterface({150, 50}));
}

} // namespace
} // namespace Zeph
