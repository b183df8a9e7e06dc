/*
 * Intersects a ray with a box centred on the origin by narrowing the ray's range one axis at a
 * time.
 */
#include "engine/picking/BoxCollider.h"

#include <algorithm>

namespace Zeph::Engine {

std::optional<float> BoxCollider::Entry(Vector3 origin, Vector3 direction) const
{
    const Vector3 half = glm::abs(Size) * 0.5f;
    float entry = -INFINITY;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] != 0) {
            // On an axis with origin -5, direction 1 and half size 0.5, the range is 4.5 to 5.5.
            const float middle = -origin[axis] / direction[axis];
            const float reach = half[axis] / std::abs(direction[axis]);
            entry = std::max(entry, middle - reach);
            exit = std::min(exit, middle + reach);
        } else if (std::abs(origin[axis]) > half[axis]) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace Zeph::Engine
