#pragma once

#include "base/Delegate.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/picking/PointerPressHandler.h"

namespace Zeph {

/// Reports clicks and long presses on the collider of its object. Every callback gets a screen position, and may be
/// unset. A press or release over the interface is ignored.
class ModelClick final : public Engine::Component, public Engine::PointerPressHandler {
public:
    enum class PressState { Click, LongClick, None };

    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;

    /// A short press was released in place.
    Action<Engine::Vector2> ClickCallback;
    /// A press has been held in place. Only presses that begin while this is set can become long.
    Action<Engine::Vector2> LongClickCallBack;
    /// A long press was dragged away or released in place.
    Action<Engine::Vector2> BreakLongClickCallback;
    Action<Engine::Vector2> PressDownCallback;
    Action<Engine::Vector2> PressUpCallback;

private:
    void CheckLongPress();
    float Travel() const { return glm::distance(_pressPosition, _currentPosition); }

    PressState _state = PressState::Click;
    Engine::Vector2 _pressPosition{0.0f};
    Engine::Vector2 _currentPosition{0.0f};
    /// Changes with every press and release, which tells a long-press check whether its own press still lasts.
    uint32_t _pressSerial = 0;
};

} // namespace Zeph
