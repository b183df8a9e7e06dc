/*
 * Update turns the offset from the target about the world's y axis by this frame's share of Speed
 * and adds it back, which keeps distance and height.
 */
#include "scene/input/CameraRotateRound.h"

#include "engine/host/Time.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

void CameraRotateRound::Update()
{
    const Vector3 centre = Required(*this, Target, "Target")->Position();
    const Quaternion turn = FromEuler({0, Speed * Time::DeltaTime(), 0});
    GetTransform()->SetPosition(centre + turn * (GetTransform()->Position() - centre));
}

} // namespace Zeph
