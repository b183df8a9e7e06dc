#pragma once

/// The one clock, in seconds. It moves only when the host steps a frame. Any thread may read it.
namespace Zeph::Engine::Time {

/// Scaled time since the start, and since the last frame.
float Now();
float DeltaTime();

float UnscaledNow();
float UnscaledDeltaTime();
/// Unlike UnscaledNow, it includes all of a frame that was very long, such as one spent in the background.
float RealtimeSinceStartup();

/// Has RealtimeSinceStartup go on within a frame too, so that it can time a piece of code. For a host whose steps are
/// the wall clock's.
void FollowWallClock();

/// Now and RealtimeSinceStartup without the rounding that a float has after hours of play.
double PreciseNow();
double PreciseRealtime();

/// The number of frames begun.
int FrameCount();

float TimeScale();
/// A negative scale counts as 0.
void SetTimeScale(float scale);

float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

/// Begins a frame. Frame::Step calls it.
void Advance(double seconds);

} // namespace Zeph::Engine::Time
