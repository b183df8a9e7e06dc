/*
 * Paces and runs the game's frames on the calling thread. Without a fixed step, each pass sleeps
 * until the frame is due and steps by the measured time; with one, it runs as fast as it can. Both
 * reasons to quit are looked at between passes.
 */
#include "FrameLoop.h"

#include "StopSignals.h"

#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Time.h"

#include <chrono>
#include <iostream>
#include <thread>

namespace Zeph::Client {

using namespace Engine;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int DefaultFrameRate = 60;
constexpr std::chrono::milliseconds PausedPollInterval(50);

Clock::duration FramePeriod()
{
    // Asked anew for each wait, so a rate the game changes takes effect at the next frame. Zero or
    // less falls back to 60, about 16.7 ms.
    const int rate = Application::TargetFrameRate();
    return Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : DefaultFrameRate);
}

} // namespace

void RunFrameLoop(Window& window, const Options& options)
{
    if (options.FixedStep == 0)
        Time::FollowWallClock();
    Clock::time_point lastFrame = Clock::now();
    while (!Application::QuitRequested() && !StopSignals::HasAskedToQuit() &&
        (options.Frames == 0 || Time::FrameCount() < options.Frames)) {
        if (options.FixedStep == 0)
            std::this_thread::sleep_until(lastFrame + FramePeriod());
        window.PollEvents();
        if (Application::IsPaused()) {
            std::this_thread::sleep_for(PausedPollInterval);
            continue;
        }
        const Clock::time_point now = Clock::now();
        // The exchange also moves lastFrame on, from which the next wait and the next step count.
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        Frame::Step(options.FixedStep > 0 ? options.FixedStep : elapsed.count());
        window.Present();
        // Where start-up measurements end: the first picture the player sees.
        if (Time::FrameCount() == 1)
            std::cerr << "Drew the first frame\n";
    }
}

} // namespace Zeph::Client
