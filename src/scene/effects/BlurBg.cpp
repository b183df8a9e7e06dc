/*
 * Enabling asks the effect for a newly blurred texture and puts it into the raw image, and
 * disabling makes the effect drop that buffer.
 */
#include "scene/effects/BlurBg.h"

#include "engine/object/SceneObject.h"
#include "scene/SceneData.h"

namespace Zeph {

void BlurBg::SetVisible(bool visible)
{
    GetSceneObject()->SetActive(visible);
}

void BlurBg::OnEnable()
{
    // Before the first capture the effect returns null, and the image is given no texture.
    Required(*this, _bgRawImage, "_bgRawImage")
        ->SetTexture(Required(*this, _blurEffect, "_blurEffect")->GetBufferAsBg());
}

void BlurBg::OnDisable()
{
    if (_blurEffect)
        _blurEffect->ClearUsedBuffer();
}

} // namespace Zeph
