#pragma once

#include "engine/math/Vector.h"

namespace Zeph::Engine {

/// An upright rectangle, from its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The edges of least x and y are inside, the others outside.
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < Max().x && point.y >= y && point.y < Max().y;
    }

    bool Overlaps(const Rect& other) const
    {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Zeph::Engine
