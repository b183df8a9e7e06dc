/*
 * Follows one press of the left mouse button from start to end and reports it to the handlers on a
 * single object. The press picks a collider and stores its object in `pressedObject`; later calls
 * send drags to that stored object without picking again, until a call finds the button up, clears
 * it and sends a last drag and the release.
 */
#include "engine/picking/PointerPicking.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/picking/Collider.h"
#include "engine/picking/PointerPressHandler.h"

namespace Zeph::Engine {
namespace {

Ref<SceneObject> pressedObject;

void Notify(const Ref<SceneObject>& object, void (PointerPressHandler::*notification)())
{
    if (object)
        object->ForEachEnabled<PointerPressHandler>([&](PointerPressHandler& handler) { (handler.*notification)(); });
}

} // namespace

void UpdatePointerPicking()
{
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        const Ref<Collider> collider = Collider::Pick(Input::MousePosition());
        // A press on nothing stores null, so the drags that follow reach nobody.
        pressedObject = collider ? collider->GetSceneObject() : nullptr;
        Notify(pressedObject, &PointerPressHandler::OnPointerPressed);
    } else if (Input::GetMouseButton(MouseButton::Left)) {
        Notify(pressedObject, &PointerPressHandler::OnPointerDragged);
    } else if (pressedObject) {
        // The pointer may have moved in the frame of its release.
        const Ref<SceneObject> object = std::exchange(pressedObject, nullptr);
        Notify(object, &PointerPressHandler::OnPointerDragged);
        Notify(object, &PointerPressHandler::OnPointerReleased);
    }
}

} // namespace Zeph::Engine
