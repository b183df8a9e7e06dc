/*
 * LateUpdate follows the primary button: a press starts a touch, each later frame moves by the
 * pixels since _lastPosition, and the release ends it. Move turns _parent or shifts
 * _cameraTransform, depending on _mode, and Zoom shifts _cameraTransform along its forward axis.
 * Subclasses can replace the two touch hooks, which by default call the public actions.
 */
#include "scene/input/_CameraMove.h"

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "scene/SceneData.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

void _CameraMove::ResetRotate()
{
    Tweens::LocalRotate(Required(*this, _parent, "_parent"), Vector3(0.0f), 1)->SetEase(Ease::InOutSine);
}

void _CameraMove::StopRotate()
{
    // Kills by the same target that ResetRotate tweens, so a running reset stops as well.
    Tweens::Kill(Required(*this, _parent, "_parent"));
}

void _CameraMove::Start()
{
    // A camera set by the scene takes precedence; the component's own transform is the fallback.
    if (!_cameraTransform)
        _cameraTransform = GetTransform();
    _eventSystem = EventSystem::Current();
}

void _CameraMove::LateUpdate()
{
    if (_eventSystem && _eventSystem->IsPointerOverObject()) {
        // Ends the touch without OnTouchUp. A pointer that comes back with the button still held
        // does nothing until the next press, so the camera cannot jump by the distance covered
        // over the interface.
        _touching = false;
        return;
    }
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        _touching = true;
        _lastPosition = Input::MousePosition();
        OnTouchDown();
    } else if (Input::GetMouseButtonUp(MouseButton::Left)) {
        _touching = false;
        OnTouchUp();
    } else if (_touching) {
        Move();
    }
    Zoom();
}

void _CameraMove::OnTouchDown()
{
    if (TouchDown)
        TouchDown();
}

void _CameraMove::OnTouchUp()
{
    if (TouchUp)
        TouchUp();
}

void _CameraMove::Move()
{
    const Vector2 delta = Input::MousePosition() - std::exchange(_lastPosition, Input::MousePosition());
    // At a speed of 10, a move of 50 pixels turns the rig by 5 degrees.
    if (_mode == CameraMode::Rotate)
        return Required(*this, _parent, "_parent")->Rotate({0, delta.x * _rotateSpeed / 100, 0});
    if (Sen == 0)
        RejectSceneData(*this, "Sen is 0");
    Transform& camera = *Required(*this, _cameraTransform, "_cameraTransform");
    // The minus signs make the scene follow the pointer: with Sen at 5, 10 pixels to the right
    // carry the camera 2 units to its left.
    camera.SetPosition(camera.Position() - camera.Right() * (delta.x / Sen) - camera.Forward() * (delta.y / Sen));
}

void _CameraMove::Zoom()
{
    const float wheel = Input::MouseScrollDelta().y;
    if (wheel == 0)
        return;
    // The sum stops at the limit on either side: at 8, a wheel movement of 5 gives 10 and not 13.
    ZoomAmount = std::max(-MaxToClamp, std::min(ZoomAmount + wheel, MaxToClamp));
    const float step = std::min(std::abs(wheel), MaxToClamp - std::abs(ZoomAmount));
    Transform& camera = *Required(*this, _cameraTransform, "_cameraTransform");
    camera.SetPosition(camera.Position() + camera.Forward() * (step * ROTSpeed * glm::sign(wheel)));
}

} // namespace Zeph
