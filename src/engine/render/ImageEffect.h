#pragma once

#include "engine/render/texture/RenderTexture.h"

namespace Zeph::Engine {

/// Implemented by a component that works on the picture of the camera on its object, while it is enabled.
class ImageEffect {
public:
    /// Called after the camera has drawn. `destination` starts as a copy of `source` and becomes the camera's picture.
    /// Both are lent for this call only.
    virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;

protected:
    ~ImageEffect() = default;
};

} // namespace Zeph::Engine
