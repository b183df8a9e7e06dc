/*
 * Turns one SDL event at a time into calls of `Input`. `PostWindowInput` picks the handler by
 * event type, and the handlers translate SDL's buttons, finger ids, key codes and top-left
 * coordinates into the engine's own. Mouse and finger positions both pass through `ToScreen` as
 * shares of the window, so the window's size may differ from the screen's. The only state kept
 * between events is the table of fingers in `PostFinger`.
 */
#include "engine/host/WindowInput.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace Zeph::Engine {
namespace {

// Key codes up to this one are the same numbers in SDL and in `KeyCode`, so they need no table.
constexpr SDL_Keycode LastAsciiKey = 127;

/// From shares of the window, counted from its top-left corner.
Vector2 ToScreen(Vector2 share)
{
    // The y axis turns over here: on a screen of 750 by 1334, the share (0.25, 0.25) becomes
    // (187.5, 1000.5).
    return Vector2(share.x, 1 - share.y) * Vector2(Screen::Width(), Screen::Height());
}

void PostMousePosition(SDL_Window* window, int x, int y)
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // The half moves the point to the middle of its window unit: x = 0 in a window 100 wide is the
    // share 0.005, not the very edge.
    Input::PostMouseMove(ToScreen((Vector2(x, y) + 0.5f) / Vector2(width, height)));
}

void PostButton(SDL_Window* window, const SDL_MouseButtonEvent& event)
{
    // SDL numbers the buttons left, middle, right from 1, while `MouseButton` has Right before
    // Middle, so a plain cast would swap two of them.
    constexpr MouseButton Buttons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right};
    // Further buttons, such as the side ones, are dropped, which also keeps the index below within
    // 0 to 2.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT)
        return;
    // Queued before the button, so that the press lands where the click was even if no motion
    // event came first.
    PostMousePosition(window, event.x, event.y);
    Input::PostMouseButton(Buttons[event.button - SDL_BUTTON_LEFT], event.state == SDL_PRESSED);
}

/// The system's finger ids are any 64-bit numbers; the engine's are the smallest that are free.
void PostFinger(const SDL_TouchFingerEvent& event, TouchPhase phase)
{
    // The index in this table is the finger's engine id. It outlives the call, since a finger must
    // keep its id from Began to Ended.
    static std::vector<std::optional<SDL_FingerID>> fingers;
    auto finger = std::find(fingers.begin(), fingers.end(), event.fingerId);
    // With fingers 0 and 1 down, lifting the first frees slot 0 for the next finger, while the
    // other stays 1.
    if (finger == fingers.end())
        finger = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (finger == fingers.end())
        finger = fingers.emplace(finger);
    *finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    // An ended finger's slot is already empty here, but the iterator still gives the index under
    // which it went down.
    Input::PostTouch(static_cast<int>(finger - fingers.begin()), phase, ToScreen({event.x, event.y}));
}

KeyCode ToKeyCode(SDL_Keycode key)
{
    // These have SDL codes beyond ASCII. The keypad's Enter and the system's back key share a code
    // with Return and Escape.
    constexpr std::pair<SDL_Keycode, KeyCode> NamedKeys[] = {{SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_HOME, KeyCode::Home}, {SDLK_END, KeyCode::End}, {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_AC_BACK, KeyCode::Escape}};
    for (const auto& [named, code] : NamedKeys) {
        if (key == named)
            return code;
    }
    // Other keys beyond ASCII become None, which `PostKey` drops.
    return key <= LastAsciiKey ? static_cast<KeyCode>(key) : KeyCode::None;
}

void PostKey(const SDL_KeyboardEvent& event)
{
    const KeyModifiers modifiers{
        .Shift = (event.keysym.mod & KMOD_SHIFT) != 0, .Control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
    if (const KeyCode key = ToKeyCode(event.keysym.sym); key != KeyCode::None)
        Input::PostKey(key, event.state == SDL_PRESSED, modifiers);
}

} // namespace

void PostWindowInput(const SDL_Event& event, SDL_Window* window)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return PostMousePosition(window, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return PostButton(window, event.button);
    case SDL_MOUSEWHEEL:
        // The precise values keep the fractions of a step that smooth wheels and touchpads report.
        return Input::PostWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
        return PostFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
        return PostFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
        return PostFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return PostKey(event.key);
    case SDL_TEXTINPUT:
        return Input::PostText(event.text.text);
    case SDL_TEXTEDITING:
        return Input::PostComposition(event.edit.text);
    }
}

} // namespace Zeph::Engine
