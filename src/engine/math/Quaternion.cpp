#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

namespace Zeph::Engine {

Quaternion AngleAxis(float angle, Vector3 axis)
{
    axis = Normalized(axis);
    return axis == Vector3(0) ? NoRotation : glm::angleAxis(glm::radians(angle), axis);
}

Quaternion FromEuler(Vector3 angles)
{
    return AngleAxis(angles.y, {0, 1, 0}) * AngleAxis(angles.x, {1, 0, 0}) * AngleAxis(angles.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float level = glm::length(Vector2(axes[2].x, axes[2].z));
    Vector3 angles(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, y and z turn about the same axis.
    if (level < 1e-4f)
        angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    for (int i = 0; i < 3; ++i)
        angles[i] = std::abs(angles[i]) < 1e-6f ? 0 : Mathf::Repeat(glm::degrees(angles[i]), 360);
    return angles;
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    forward = Normalized(forward);
    if (forward == Vector3(0))
        return NoRotation;
    Vector3 right = Normalized(glm::cross(up, forward));
    if (right == Vector3(0))
        right =
            Normalized(glm::cross(std::abs(forward.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, -forward.y), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Zeph::Engine
