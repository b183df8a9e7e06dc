#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Zeph::Engine {

/// A graphic that shows only within the masks above it, up to the canvas that draws it.
class MaskableGraphic : public Graphic {
public:
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable);

    StencilState StencilUnderMasks(int depth) const override;

private:
    bool _maskable = true;
};

} // namespace Zeph::Engine
