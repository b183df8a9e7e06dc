/*
 * Turns queued events into a state that stays fixed for the rest of the frame. The posting
 * functions store closures, and `BeginFrame` clears last frame's changes and then runs closures in
 * order until one returns false. That one stays at the front and runs again next frame, so a
 * closure must return false before it changes any state. The reading functions only look at the
 * result.
 */
#include "engine/input/Input.h"

#include "base/Error.h"
#include "engine/host/Frame.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace Zeph::Engine::Input {
namespace {

constexpr int MouseButtonCount = 3;

// A key has an entry while it is down and during the frame of its release; no entry means that it
// is at rest.
struct KeyState {
    KeyCode Key = KeyCode::None;
    bool Pressed = false;
    bool Released = false;
};

/// Applies one event to the frame's state, or returns false to make it and all later ones wait for the next frame.
using QueuedEvent = std::function<bool()>;

std::deque<QueuedEvent> queue;
/// The mouse buttons, once used, and then the fingers in the order in which they came down.
std::vector<Pointer> pointers;
std::vector<KeyState> keys;
std::vector<KeyboardEvent> keyboardEvents;
String composition;
// Kept from frame to frame, unlike `wheel`, which starts each one at zero.
Vector2 mousePosition{0.0f};
Vector2 wheel{0.0f};

bool Changed(const Pointer& pointer)
{
    return pointer.Pressed || pointer.Released;
}

// Creates the three buttons on first use. Inserting 2, 1, 0 at the front leaves ids -1, -2, -3 in
// that order, so a button's enum value is its index. The insertion moves the fingers, so no
// pointer or iterator into `pointers` may be kept across this call.
std::span<Pointer> MouseButtons()
{
    if (pointers.empty() || !pointers.front().IsMouse()) {
        for (int i = MouseButtonCount - 1; i >= 0; --i)
            pointers.insert(pointers.begin(), {.Id = -1 - i, .Button = static_cast<MouseButton>(i)});
    }
    return {pointers.data(), MouseButtonCount};
}

// Fingers keep the default button, Left, so this one test takes in both them and the left mouse
// button.
bool IsTouch(const Pointer& pointer)
{
    return pointer.Button == MouseButton::Left && (pointer.Held || pointer.Released);
}

/// What stands for a mouse button this frame; null when it is at rest.
const Pointer* ActingAs(MouseButton button)
{
    // The first match wins: the left mouse button comes before the fingers, and an earlier finger
    // before a later one.
    const auto found = std::find_if(pointers.begin(), pointers.end(),
        [button](const Pointer& pointer) { return pointer.Button == button && (pointer.Held || pointer.Released); });
    return found == pointers.end() ? nullptr : &*found;
}

void Move(Pointer& pointer, Vector2 position)
{
    // Adds up, since a frame can take several moves: from 10 to 13 to 18 gives a delta of 8.
    pointer.Delta += position - pointer.Position;
    pointer.Position = position;
}

void SetHeld(Pointer& pointer, bool held)
{
    // Only a real change raises a flag, so a second press of a held button does nothing.
    if (pointer.Held != held)
        (held ? pointer.Pressed : pointer.Released) = true;
    pointer.Held = held;
}

bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    auto finger = std::find_if(
        pointers.begin(), pointers.end(), [fingerId](const Pointer& pointer) { return pointer.Id == fingerId; });
    if (finger == pointers.end()) {
        // An unknown finger, such as one that a cancel has removed, cannot move or end. Returning
        // true drops the event instead of blocking the queue.
        if (phase != TouchPhase::Began)
            return true;
        // Starts at the event's position, so the `Move` below adds no delta.
        finger = pointers.insert(pointers.end(), {.Id = fingerId, .Position = position});
    }
    // When Began and Ended arrive together, the first is applied now and the second waits here
    // until the next frame clears `Pressed`.
    if (Changed(*finger))
        return false;
    Move(*finger, position);
    SetHeld(*finger, phase != TouchPhase::Ended && phase != TouchPhase::Canceled);
    finger->Canceled = phase == TouchPhase::Canceled;
    // Only the finger that acts as the mouse moves it; a second finger leaves the position alone.
    if (ActingAs(MouseButton::Left) == &*finger)
        mousePosition = position;
    return true;
}

KeyState* FindKey(KeyCode key)
{
    const auto found =
        std::find_if(keys.begin(), keys.end(), [key](const KeyState& state) { return state.Key == key; });
    return found == keys.end() ? nullptr : &*found;
}

bool ApplyKey(KeyCode key, bool down, KeyModifiers modifiers)
{
    KeyState* state = FindKey(key);
    // The entry stays until the next frame, so that `GetKeyUp` can find it. A release of an
    // unknown key is ignored.
    if (!down) {
        if (state)
            state->Released = true;
        return true;
    }
    // A new press waits until the released entry is gone; otherwise it would pass for a repeat.
    if (state && state->Released)
        return false;
    // A key that is already down is repeating: it adds a keyboard event but is not `Pressed`
    // again.
    if (!state)
        keys.push_back({.Key = key, .Pressed = true});
    keyboardEvents.push_back({KeyboardEvent::Kind::KeyDown, key, modifiers});
    return true;
}

bool ApplyCancel()
{
    if (std::any_of(pointers.begin(), pointers.end(), Changed))
        return false;
    for (Pointer& pointer : pointers) {
        // Must come before `SetHeld`, which clears `Held`; a button at rest is thus not marked as
        // canceled.
        pointer.Canceled = pointer.Held;
        SetHeld(pointer, false);
    }
    for (KeyState& state : keys)
        state.Released = true;
    return true;
}

void ForgetLastFrame()
{
    // Mouse buttons stay when released, because `MouseButtons` relies on all three being at the
    // front.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.IsMouse() && pointer.Released; });
    // Keeps identity, position and hold; the members not listed, `Pressed`, `Released` and
    // `Canceled`, return to false.
    for (Pointer& pointer : pointers)
        pointer = {pointer.Id, pointer.Button, pointer.Position, Vector2(0.0f), pointer.Held};
    std::erase_if(keys, [](const KeyState& state) { return state.Released; });
    for (KeyState& state : keys)
        state.Pressed = false;
    keyboardEvents.clear();
    wheel = Vector2(0.0f);
}

void BeginFrame()
{
    ForgetLastFrame();
    // An event is removed only after it was applied, so a waiting one keeps its place before all
    // later ones.
    while (!queue.empty() && queue.front()())
        queue.pop_front();
}

/// Before `main`, and so before the event system's turn in the same phase.
[[maybe_unused]] const bool isInFrame = (Frame::Add(FramePhase::Input, BeginFrame), true);

TouchPhase PhaseOf(const Pointer& pointer)
{
    if (pointer.Pressed)
        return TouchPhase::Began;
    if (pointer.Released)
        return pointer.Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return pointer.Delta == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
}

} // namespace

void PostMouseMove(Vector2 position)
{
    queue.emplace_back([position] {
        const std::span<Pointer> buttons = MouseButtons();
        // A press or release keeps its position for the whole frame: a move queued after a click
        // waits.
        if (std::any_of(buttons.begin(), buttons.end(), Changed))
            return false;
        // The three buttons share one mouse, so they move together whether held or not.
        for (Pointer& button : buttons)
            Move(button, position);
        mousePosition = position;
        return true;
    });
}

void PostMouseButton(MouseButton button, bool down)
{
    // The cast turns negative values into large ones, so one comparison checks both ends. It
    // throws to the poster, not later during the frame.
    if (static_cast<unsigned>(button) >= MouseButtonCount)
        throw ArgumentOutOfRangeError("There is no such mouse button.");
    queue.emplace_back([button, down] {
        Pointer& pointer = MouseButtons()[static_cast<size_t>(button)];
        // Only this button counts, so left and right can go down in the same frame.
        if (Changed(pointer))
            return false;
        SetHeld(pointer, down);
        return true;
    });
}

void PostWheel(Vector2 delta)
{
    queue.emplace_back([delta] {
        wheel += delta;
        return true;
    });
}

void PostTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    // Negative ids belong to the mouse buttons.
    if (fingerId < 0)
        throw ArgumentOutOfRangeError("A finger's id must not be negative.");
    queue.emplace_back([=] { return ApplyTouch(fingerId, phase, position); });
}

void PostKey(KeyCode key, bool down, KeyModifiers modifiers)
{
    queue.emplace_back([=] { return ApplyKey(key, down, modifiers); });
}

void PostText(const String& text)
{
    queue.emplace_back([text] {
        // Committed text replaces what was being composed.
        composition.Clear();
        keyboardEvents.push_back({.Type = KeyboardEvent::Kind::Text, .Text = text});
        return true;
    });
}

void PostComposition(const String& text)
{
    queue.emplace_back([text] {
        composition = text;
        return true;
    });
}

void PostCommand(const String& name)
{
    queue.emplace_back([name] {
        keyboardEvents.push_back({.Type = KeyboardEvent::Kind::Command, .Text = name});
        return true;
    });
}

void PostCancel()
{
    queue.emplace_back(ApplyCancel);
}

bool HasPending()
{
    return !queue.empty();
}

Vector2 MousePosition()
{
    return mousePosition;
}

Vector2 MouseScrollDelta()
{
    return wheel;
}

bool GetMouseButton(MouseButton button)
{
    const Pointer* pointer = ActingAs(button);
    return pointer && pointer->Held;
}

bool GetMouseButtonDown(MouseButton button)
{
    const Pointer* pointer = ActingAs(button);
    return pointer && pointer->Pressed;
}

bool GetMouseButtonUp(MouseButton button)
{
    const Pointer* pointer = ActingAs(button);
    return pointer && pointer->Released;
}

int TouchCount()
{
    return static_cast<int>(std::count_if(pointers.begin(), pointers.end(), IsTouch));
}

Touch GetTouch(int index)
{
    for (const Pointer& pointer : pointers) {
        // `index` counts down on touches alone: for 1, the first touch lowers it to 0 and the
        // second is returned. A negative index matches nothing and ends in the error. The left
        // mouse button's id, -1, is reported as finger 0.
        if (IsTouch(pointer) && index >= 0 && index-- == 0)
            return {std::max(pointer.Id, 0), PhaseOf(pointer), pointer.Position, pointer.Delta};
    }
    throw ArgumentOutOfRangeError("There is no touch with that index.");
}

bool GetKey(KeyCode key)
{
    const KeyState* state = FindKey(key);
    // Already false in the frame of the release.
    return state && !state->Released;
}

bool GetKeyDown(KeyCode key)
{
    const KeyState* state = FindKey(key);
    return state && state->Pressed;
}

bool GetKeyUp(KeyCode key)
{
    const KeyState* state = FindKey(key);
    return state && state->Released;
}

std::span<const Pointer> Pointers()
{
    // A view into the vector, good until the next `BeginFrame`.
    return pointers;
}

std::span<const KeyboardEvent> KeyboardEvents()
{
    return keyboardEvents;
}

const String& Composition()
{
    return composition;
}

} // namespace Zeph::Engine::Input
