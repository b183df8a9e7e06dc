/*
 * Start keeps the main camera's transform, and Face, called from each Update, turns the object
 * either by that camera's rotation or by the direction to its position.
 */
#include "scene/behaviours/_BillBoard.h"

#include "engine/render/Camera.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

namespace {

void Turn(Transform& transform, Vector3 forward)
{
    // A zero direction gives nothing to look along, for example when y is dropped while the camera
    // is straight above; the old rotation then stays.
    if (Normalized(forward) != Vector3(0.0f))
        transform.SetRotation(LookRotation(forward));
}

} // namespace

void BillBoardBase::Start()
{
    if (const Ref<Camera> camera = Camera::Main())
        _camera = camera->GetTransform();
}

void BillBoardBase::Face(Facing facing)
{
    if (!_camera)
        RejectSceneData(*this, "the scene has no main camera");
    Transform& own = *GetTransform();
    const Vector3 toCamera = _camera->Position() - own.Position();
    switch (facing) {
    case Facing::ByRotation:
        // The half turn about the camera's own y axis makes the object's forward axis the opposite
        // of the camera's, wherever the two stand.
        return own.SetRotation(_camera->Rotation() * FromEuler({0, 180, 0}));
    case Facing::ByMove:
        return Turn(own, toCamera);
    case Facing::ByMoveIgnoreY:
        return Turn(own, {toCamera.x, 0, toCamera.z});
    case Facing::ByMoveIgnoreX:
        return Turn(own, {0, toCamera.y, toCamera.z});
    }
}

} // namespace Zeph
