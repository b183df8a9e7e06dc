/*
 * Keeps the clock as separate atomics that Advance moves once per frame. Sums are held as doubles
 * and narrowed to float only when asked for. Each value is read whole, but another thread that
 * reads two of them during Advance may get one from each frame.
 */
#include "engine/host/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Zeph::Engine::Time {
namespace {

/// Keeps a stall from throwing animations to their end.
constexpr double MaxDelta = 1.0 / 3;

std::atomic<double> now = 0;
std::atomic<double> unscaledNow = 0;
std::atomic<double> realtime = 0;
std::atomic<float> delta = 0;
std::atomic<float> unscaledDelta = 0;
std::atomic<int> frameCount = 0;
std::atomic<float> timeScale = 1;
std::atomic<float> fixedDelta = 0.02f;

using WallClock = std::chrono::steady_clock;
std::atomic<bool> followsWallClock = false;
std::atomic<WallClock::time_point> frameStart;

} // namespace

float Now()
{
    return static_cast<float>(now);
}

float DeltaTime()
{
    return delta;
}

float UnscaledNow()
{
    return static_cast<float>(unscaledNow);
}

float UnscaledDeltaTime()
{
    return unscaledDelta;
}

float RealtimeSinceStartup()
{
    const std::chrono::duration<double> inFrame = WallClock::now() - frameStart.load();
    return static_cast<float>(realtime + (followsWallClock ? inFrame.count() : 0));
}

void FollowWallClock()
{
    // Set before the flag, or another thread could measure from an unset start.
    frameStart = WallClock::now();
    followsWallClock = true;
}

double PreciseNow()
{
    return now;
}

double PreciseRealtime()
{
    return realtime;
}

int FrameCount()
{
    return frameCount;
}

float TimeScale()
{
    return timeScale;
}

void SetTimeScale(float scale)
{
    // NaN fails the comparison too and gives 0.
    timeScale = scale > 0 ? scale : 0;
}

float FixedDeltaTime()
{
    return fixedDelta;
}

void SetFixedDeltaTime(float seconds)
{
    fixedDelta = seconds;
}

void Advance(double seconds)
{
    // A frame of 10 seconds at scale 2 moves unscaledNow by 1/3, now by 2/3 and realtime by 10.
    // The limit applies before the scale.
    const double step = std::min(seconds, MaxDelta);
    unscaledDelta = static_cast<float>(step);
    delta = static_cast<float>(step * timeScale);
    now = now + step * timeScale;
    unscaledNow = unscaledNow + step;
    realtime = realtime + seconds;
    if (followsWallClock)
        frameStart = WallClock::now();
    ++frameCount;
}

} // namespace Zeph::Engine::Time
