#pragma once

#include "engine/input/Input.h"
#include "engine/object/RectTransform.h"

/// A user at the mouse and the keyboard. Everything goes through the input queue that the window feeds, and each
/// action steps frames until the queue has been worked off.
namespace Zeph::Testing {

/// Where a point of a component's rectangle is on the screen: (0, 0) is its bottom-left corner, (1, 1) its top-right.
Engine::Vector2 ScreenPointOf(const Engine::Ref<Engine::Component>& target, Engine::Vector2 at = Engine::Vector2(0.5f));

void MoveMouse(Engine::Vector2 point);
void PressAt(Engine::Vector2 point);
void Release();
void ClickAt(Engine::Vector2 point);

/// Clicks its middle, and so whatever lies on top there.
void Click(const Engine::Ref<Engine::Component>& target);

/// Moves the mouse in equal steps, one a frame.
void Glide(Engine::Vector2 distance, int frames = 10);

/// Presses, glides, comes to rest and lets go. The part of the first step that is under the drag threshold is not
/// lost: a short move past it comes first, so what is dragged moves by `distance` exactly.
void Drag(Engine::Vector2 from, Engine::Vector2 distance);

/// Lets go while still moving.
void Fling(Engine::Vector2 from, Engine::Vector2 distance, int frames = 10);

void TurnWheel(Engine::Vector2 point, Engine::Vector2 steps);
void Finger(int id, Engine::TouchPhase phase, Engine::Vector2 point);

void Type(const String& text);
void PressKey(Engine::KeyCode key, Engine::KeyModifiers modifiers = {});

} // namespace Zeph::Testing
