#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Zeph {

/// An image that is drawn only outside the masks above it.
class ReverseMaskedImage final : public Engine::Image {
public:
    Engine::StencilState StencilUnderMasks(int depth) const override
    {
        Engine::StencilState stencil = Image::StencilUnderMasks(depth);
        if (Maskable())
            stencil.Compare = Engine::CompareFunction::NotEqual;
        return stencil;
    }
};

} // namespace Zeph
