#pragma once

#include "engine/math/Rect.h"
#include "engine/render/texture/Texture2D.h"

namespace Zeph::Engine {

/// A rectangle of a texture. It never changes once it is made.
class Sprite final : public Asset {
public:
    /// Throws an argument error when `rect` is empty or leaves the texture, or the borders do not fit in it.
    Sprite(const Ref<Texture2D>& texture, const Rect& rect, Vector2 pivot = Vector2(0.5f), float pixelsPerUnit = 100,
        Vector4 border = Vector4(0.0f));

    const Ref<Texture2D>& GetTexture() const { return _texture; }

    /// In the texture's pixels.
    const Rect& GetRect() const { return _rect; }

    /// The point that sits at a sprite renderer's position, from (0, 0) to (1, 1) across the rectangle.
    Vector2 Pivot() const { return _pivot; }

    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// The margins that slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 Border() const { return _border; }

    /// The texture coordinates of the rectangle: left, bottom, right, top.
    Vector4 OuterUv() const { return _outerUv; }

    /// Those of the rectangle without its borders.
    Vector4 InnerUv() const { return _innerUv; }

private:
    Ref<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
    Vector4 _outerUv;
    Vector4 _innerUv;
};

} // namespace Zeph::Engine
