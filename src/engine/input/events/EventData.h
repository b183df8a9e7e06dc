#pragma once

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"

namespace Zeph::Engine {

/// What every handler of the event system is given.
struct BaseEventData {
    virtual ~BaseEventData() = default;

    /// Set by the selected object's update handler to keep this frame's keys from also moving, submitting or
    /// cancelling.
    bool Used = false;
};

/// An arrow key, as a unit step.
struct MoveEventData : BaseEventData {
    Vector2 Direction{0.0f};
};

/// One object under a pointer.
struct RaycastResult {
    /// Where the object comes in the drawing of the frame; a greater rank is drawn later, and so lies on top.
    struct DrawRank {
        bool Overlay = false;
        float CameraDepth = 0;
        int SortingOrder = 0;
        float Nearness = 0;
        int CanvasOrder = 0;
        int OrderInCanvas = 0;

        auto operator<=>(const DrawRank&) const = default;
    };

    Ref<SceneObject> Target;
    /// The camera that it is seen through; none in the overlay.
    Ref<Camera> EventCamera;
    DrawRank Rank;
};

/// The state of one pointer. Positions are in screen pixels.
struct PointerEventData : BaseEventData {
    int PointerId = -1;
    MouseButton Button = MouseButton::Left;
    Vector2 Position{0.0f};
    /// The movement since the frame before.
    Vector2 Delta{0.0f};
    Vector2 ScrollDelta{0.0f};
    Vector2 PressPosition{0.0f};
    /// The camera of what was pressed; none in the overlay.
    Ref<Camera> PressEventCamera;
    /// The top-most object under the pointer now.
    Ref<SceneObject> PointerOver;
    /// The object that took the press, and gets the release.
    Ref<SceneObject> PointerPress;
    /// The object that is dragged, or will be when the pointer moves far enough.
    Ref<SceneObject> PointerDrag;
    bool Dragging = false;
    /// A handler of the potential drag clears it to have the drag begin with the first movement.
    bool UseDragThreshold = true;
};

} // namespace Zeph::Engine
