#pragma once

#include "base/Delegate.h"

namespace Zeph::Engine {

/// Where the engine's services take their turn in a frame.
enum class FramePhase { Input, Posted, Services, Animation, Canvas, Render };

/// One frame runs, in this order: the clock; Input; Start; Update; Posted (work handed to the main thread, such as the
/// continuations of script code's awaits); Services (web, audio); routines; Animation (tweens); Start of what has
/// appeared meanwhile; LateUpdate; destruction; Canvas; Render; routines that wait for the end of the frame;
/// destruction of what is left. An exception in any handler goes to the log and the frame goes on. Main thread.
namespace Frame {

/// Runs `work` in that phase of every frame from now on.
void Add(FramePhase phase, Action<> work);

/// Runs one frame, `seconds` after the last. Throws an invalid-operation error inside a frame.
void Step(double seconds);

} // namespace Frame
} // namespace Zeph::Engine
