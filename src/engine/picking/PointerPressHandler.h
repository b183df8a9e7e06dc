#pragma once

namespace Zeph::Engine {

/// Implemented by a component that wants to hear of presses of the primary pointer on a collider of its object, while
/// it is enabled. The interface does not shield colliders; `Input` has the pointer's position.
class PointerPressHandler {
public:
    virtual void OnPointerPressed() = 0;

    /// Every later frame in which the pointer is still held, wherever it is.
    virtual void OnPointerDragged() = 0;

    /// Wherever the pointer is.
    virtual void OnPointerReleased() = 0;

protected:
    ~PointerPressHandler() = default;
};

} // namespace Zeph::Engine
