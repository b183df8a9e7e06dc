#pragma once

#include "engine/input/events/EventData.h"

#include <vector>

namespace Zeph::Engine {

class EventSystem;

/// Follows one pointer from frame to frame and turns what it does into events.
class PointerTracker {
public:
    /// `hit` is the top-most object under the pointer, if there is one.
    void Advance(EventSystem& system, const Pointer& pointer, const RaycastResult& hit);

    /// Turns the wheel over whatever the pointer is on.
    void Scroll(Vector2 delta);

    /// Ends the press, drag and hovering, without a click or a drop.
    void Cancel();

private:
    void Hover(const Ref<SceneObject>& target);
    void Press(EventSystem& system, const RaycastResult& hit);
    void Drag(float threshold);
    void Release(bool canceled);
    void EndPress();

    PointerEventData _data;
    /// The object that a release would click.
    Ref<SceneObject> _clickTarget;
    /// The objects that have been entered and not left, the innermost first.
    std::vector<Ref<SceneObject>> _hovered;
    std::vector<Ref<SceneObject>> _wasHovered;
};

} // namespace Zeph::Engine
