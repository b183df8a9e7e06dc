/*
 * Turns the mask depth into a stencil test for the graphic.
 */
#include "engine/canvas/graphics/MaskableGraphic.h"

namespace Zeph::Engine {

void MaskableGraphic::SetMaskable(bool maskable)
{
    if (Assign(_maskable, maskable))
        SetMaterialDirty();
}

StencilState MaskableGraphic::StencilUnderMasks(int depth) const
{
    if (!_maskable)
        return {};
    // Depth 3 gives 0b111, so all three low bits must be set.
    const auto all = static_cast<uint8_t>((1 << depth) - 1);
    return {.Reference = all, .Compare = CompareFunction::Equal, .ReadMask = all, .WriteMask = 0};
}

} // namespace Zeph::Engine
