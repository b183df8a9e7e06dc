/*
 * Turns user gestures into posted input events and steps frames until the engine has consumed
 * them. Simple actions post and then call WorkOff; clicks, drags and flings are built from those.
 * The mouse position lives in Input, so Glide continues from wherever the last action left it.
 */
#include "support/InjectedInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectUtility.h"
#include "support/EngineTest.h"

namespace Zeph::Testing {

using namespace Engine;

namespace {

/// A little more than the event system's drag threshold.
constexpr float Nudge = 11;
/// Long enough for a drag's velocity to die away.
constexpr int RestFrames = 60;

void WorkOff()
{
    // Steps at least one frame, even if nothing is pending.
    do
        StepFrames();
    while (Input::HasPending());
}

} // namespace

Vector2 ScreenPointOf(const Ref<Component>& target, Vector2 at)
{
    const Ref<RectTransform> rect = target->GetRectTransform();
    // For a rectangle from (-50, -20) of size (100, 40), (0.5, 0.5) gives (0, 0) and (1, 1) gives
    // (50, 20).
    const Vector2 local = rect->GetRect().Min() + rect->Size() * at;
    return RectUtility::LocalToScreen(*rect, local, Canvas::Enclosing(rect)->EventCamera());
}

void MoveMouse(Vector2 point)
{
    Input::PostMouseMove(point);
    WorkOff();
}

void PressAt(Vector2 point)
{
    Input::PostMouseMove(point);
    Input::PostMouseButton(MouseButton::Left, true);
    WorkOff();
}

void Release()
{
    Input::PostMouseButton(MouseButton::Left, false);
    WorkOff();
}

void ClickAt(Vector2 point)
{
    PressAt(point);
    Release();
}

void Click(const Ref<Component>& target)
{
    ClickAt(ScreenPointOf(target));
}

void Glide(Vector2 distance, int frames)
{
    const Vector2 from = Input::MousePosition();
    // Points are computed from the fixed start, so rounding does not add up and the last step
    // lands on the full distance.
    for (int i = 1; i <= frames; ++i)
        MoveMouse(from + distance * static_cast<float>(i) / static_cast<float>(frames));
}

void Drag(Vector2 from, Vector2 distance)
{
    PressAt(from);
    // Pressing at x = 100 and dragging by 50 goes to 111 first, then on to 161. The distance must
    // not be zero, as it has no direction then.
    Glide(glm::normalize(distance) * Nudge, 1);
    Glide(distance);
    StepFrames(RestFrames);
    Release();
}

void Fling(Vector2 from, Vector2 distance, int frames)
{
    PressAt(from);
    Glide(distance, frames);
    Release();
}

void TurnWheel(Vector2 point, Vector2 steps)
{
    Input::PostMouseMove(point);
    Input::PostWheel(steps);
    WorkOff();
}

void Finger(int id, TouchPhase phase, Vector2 point)
{
    Input::PostTouch(id, phase, point);
    WorkOff();
}

void Type(const String& text)
{
    Input::PostText(text);
    WorkOff();
}

void PressKey(KeyCode key, KeyModifiers modifiers)
{
    Input::PostKey(key, true, modifiers);
    Input::PostKey(key, false, modifiers);
    WorkOff();
}

} // namespace Zeph::Testing
