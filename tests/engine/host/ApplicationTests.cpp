/*
 * Switches focus, pause and the clock source by hand and watches what components and readers of
 * the time get to see. A small component writes down each notification in order, so missing,
 * repeated and misplaced ones all show in a single comparison.
 */
#include "engine/host/Application.h"
#include "engine/host/Time.h"
#include "engine/object/Component.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using ApplicationTest = Testing::EngineTest;

// Keeps focus and pause changes in one list, so their order relative to each other can be compared
// too.
struct Listener : Component {
    void OnApplicationFocus(bool hasFocus) override { Heard.emplace_back(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Heard.emplace_back(isPaused ? "pause" : "resume"); }

    std::vector<String> Heard;
};

TEST_F(ApplicationTest, ActiveObjectsHearEachChangeOfFocusAndPauseOnce)
{
    const auto active = SceneObject::Create()->AddComponent<Listener>();
    const auto inactive = SceneObject::Create()->AddComponent<Listener>();
    inactive->GetSceneObject()->SetActive(false);

    Application::SetFocused(false);
    Application::SetPaused(true);
    // Repeats the current state and so must not be heard.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_THAT(active->Heard, testing::ElementsAre("blur", "pause", "resume"));
    EXPECT_THAT(inactive->Heard, testing::IsEmpty());
}

TEST_F(ApplicationTest, RealTimeMovesWithinAFrameOnlyWhenItFollowsTheWallClock)
{
    // Reads the time many times without stepping a frame. Stepped time stands still throughout,
    // whereas the wall clock has to advance at some point in a million reads.
    const auto movesWithinAFrame = [] {
        const float start = Time::RealtimeSinceStartup();
        for (int reads = 0; reads < 1000000; ++reads) {
            if (Time::RealtimeSinceStartup() > start)
                return true;
        }
        return false;
    };
    EXPECT_FALSE(movesWithinAFrame());
    Time::FollowWallClock();
    EXPECT_TRUE(movesWithinAFrame());
}

} // namespace
} // namespace Zeph::Engine
