#pragma once

#include "base/Delegate.h"
#include "engine/input/events/EventSystem.h"

namespace Zeph {

/// Pans or turns a camera rig while the primary button is held, and zooms it with the wheel, unless the pointer is over
/// the interface.
class _CameraMove : public Engine::Component {
public:
    enum class CameraMode { Move, Rotate };

    /// Eases the rig back to no rotation within a second.
    void ResetRotate();

    /// Stops every tween of the rig where it is.
    void StopRotate();

    /// Screen pixels for each world unit of panning.
    float Sen = 5;
    /// The wheel units zoomed so far, within `MaxToClamp` either way.
    float ZoomAmount = 0;
    float MaxToClamp = 10;
    /// World units for each wheel unit.
    float ROTSpeed = 10;
    Action<> TouchDown;
    Action<> TouchUp;

protected:
    void Start() override;
    void LateUpdate() override;
    virtual void OnTouchDown();
    virtual void OnTouchUp();

private:
    friend struct SceneBindings;

    void Move();
    void Zoom();

    CameraMode _mode = CameraMode::Move;
    /// Degrees for each 100 pixels.
    float _rotateSpeed = 10;
    Engine::Ref<Engine::Transform> _cameraTransform;
    /// Scenes store it; nothing reads it.
    float _autoRotateSpeed = 0;
    /// The rig that turns.
    Engine::Ref<Engine::Transform> _parent;
    bool _touching = false;
    Engine::Vector2 _lastPosition{0.0f};
    Engine::Ref<Engine::EventSystem> _eventSystem;
};

} // namespace Zeph
