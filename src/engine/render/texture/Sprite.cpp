/*
 * Checks a sprite's geometry and works out its texture coordinates once, in the constructor.
 */
#include "engine/render/texture/Sprite.h"

#include "base/Error.h"

namespace Zeph::Engine {

Sprite::Sprite(const Ref<Texture2D>& texture, const Rect& rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : _texture(texture), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit), _border(border)
{
    const Vector4 size(texture->Width(), texture->Height(), texture->Width(), texture->Height());
    const Vector4 outer(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    const Vector4 inner = outer + border * Vector4(1, 1, -1, -1);
    // Written as a negated whole, so that a NaN, which fails these comparisons, is rejected too.
    if (!(outer.x >= 0 && outer.y >= 0 && outer.z <= size.x && outer.w <= size.y && rect.width > 0 && rect.height > 0))
        throw ArgumentError("A sprite's rectangle must lie inside its texture.");
    if (!(border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 && inner.x <= inner.z && inner.y <= inner.w))
        throw ArgumentError("A sprite's borders must fit in its rectangle.");
    if (!(pixelsPerUnit > 0))
        throw ArgumentError("A sprite's pixels per unit must be above 0.");
    // In a 64 x 64 texture, a 32 x 32 rectangle at (0, 0) with borders of 4 gives 0, 0, 0.5, 0.5
    // here and 0.0625, 0.0625, 0.4375, 0.4375 without the borders.
    _outerUv = outer / size;
    _innerUv = inner / size;
}

} // namespace Zeph::Engine
