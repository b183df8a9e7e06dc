#pragma once

#include "engine/canvas/graphics/MeshBuilder.h"
#include "engine/render/texture/Sprite.h"

/// The meshes of images that are more than one quad. `uv` holds left, bottom, right, top.
namespace Zeph::Engine::ImageShapes {

struct FrameStyle {
    float PixelsPerUnit = 1;
    /// The stretches between the borders repeat instead of stretching.
    bool Tiled = false;
    bool FillCenter = true;
};

/// The sprite with its borders at their own size, or squeezed evenly where the rectangle is too small for them.
void AddFrame(MeshBuilder& mesh, const Rect& rect, Color32 color, const Sprite& sprite, const FrameStyle& style);

/// The share `amount` of the rectangle along an axis, from its low end or, reversed, its high end.
void AddBar(MeshBuilder& mesh, const Rect& rect, Color32 color, Vector4 uv, int axis, float amount, bool reversed);

/// The share `amount` of a turn around the centre, from the top and clockwise unless reversed.
void AddSector(MeshBuilder& mesh, const Rect& rect, Color32 color, Vector4 uv, float amount, bool reversed);

} // namespace Zeph::Engine::ImageShapes
