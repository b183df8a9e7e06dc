/*
 * Intersects a line with a sphere about the origin by finding the line's point nearest the centre
 * and stepping back half a chord.
 */
#include "engine/picking/SphereCollider.h"

namespace Zeph::Engine {

std::optional<float> SphereCollider::Entry(Vector3 origin, Vector3 direction) const
{
    const float squaredSpeed = glm::dot(direction, direction);
    const float closest = -glm::dot(origin, direction) / squaredSpeed;
    const Vector3 offset = origin + direction * closest;
    const float squaredHalfChord = Radius * Radius - glm::dot(offset, offset);
    if (squaredHalfChord < 0)
        return std::nullopt;
    // Origin (0, 0, -2), direction (0, 0, 2) and radius 0.5 give `closest` 1 and the result 1 -
    // sqrt(0.25 / 4) = 0.75.
    return closest - std::sqrt(squaredHalfChord / squaredSpeed);
}

} // namespace Zeph::Engine
