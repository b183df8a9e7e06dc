/*
 * Start hands the camera's target texture to the projector's material, and LateUpdate renders the
 * camera by an explicit call after matching its aspect to the projector's.
 */
#include "scene/effects/_shadow.h"

#include "scene/SceneData.h"

namespace Zeph {

void _shadow::Start()
{
    // A disabled camera does not render by itself, so its target receives just the picture that
    // LateUpdate draws.
    Required(*this, projCam, "projCam")->SetEnabled(false);
    Required(*this, Required(*this, proj, "proj")->ProjectedMaterial, "the material of proj")
        ->SetTexture("_ShadowTex", Required(*this, projCam->TargetTexture, "the target texture of projCam"));
}

void _shadow::LateUpdate()
{
    if (!proj || !projCam)
        return;
    projCam->SetAspect(proj->AspectRatio);
    projCam->RenderWithShader(shadowShader);
}

} // namespace Zeph
