#pragma once

#include "base/Delegate.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <span>

namespace Zeph::Engine {

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0.0f};
    /// The movement since the frame before.
    Vector2 DeltaPosition{0.0f};
};

/// A finger, or one button of the mouse, during one frame.
struct Pointer {
    /// A finger's id, or -1, -2 and -3 for the left, right and middle button.
    int Id = 0;
    MouseButton Button = MouseButton::Left;
    Vector2 Position{0.0f};
    Vector2 Delta{0.0f};
    bool Held = false;
    bool Pressed = false;
    bool Released = false;
    /// The release was the system's doing, not the user's.
    bool Canceled = false;

    bool IsMouse() const { return Id < 0; }
};

/// The queue that the window and tests feed, and the state that it gives each frame. Positions are in screen pixels
/// from the bottom-left corner. Main thread only.
///
/// A frame takes events in order and stops before one that would hide a press or release of the same frame, so even
/// the shortest tap is seen going down in one frame and coming up in the next. The left mouse button also acts as the
/// first touch, and the first finger as the mouse.
namespace Input {

void PostMouseMove(Vector2 position);
void PostMouseButton(MouseButton button, bool down);
/// In steps of the wheel; y is positive away from the user.
void PostWheel(Vector2 delta);
/// `fingerId` is not negative.
void PostTouch(int fingerId, TouchPhase phase, Vector2 position);
/// A key that repeats goes down again without coming up.
void PostKey(KeyCode key, bool down, KeyModifiers modifiers = {});
void PostText(const String& text);
/// The text that an input method is still composing; empty when it has ended.
void PostComposition(const String& text);
void PostCommand(const String& name);
/// Cancels every press, for when the window will not see the releases.
void PostCancel();

/// Whether events wait for a later frame.
bool HasPending();

Vector2 MousePosition();
Vector2 MouseScrollDelta();
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);

/// A touch counts up to and including the frame in which it ends.
int TouchCount();
Touch GetTouch(int index);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

/// The real pointers: the mouse buttons once the mouse has been used, and the fingers.
std::span<const Pointer> Pointers();

/// This frame's typing, in order.
std::span<const KeyboardEvent> KeyboardEvents();
const String& Composition();

/// Set by the window: told when text entry begins or its caret moves, with the caret's screen rectangle, and when it
/// ends, so that it can run the input method or touch keyboard.
inline Action<Rect> TextEntryRequested;
inline Action<> TextEntryEnded;

} // namespace Input
} // namespace Zeph::Engine
