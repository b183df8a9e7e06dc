/*
 * Builds the matrices that take world space to view space and view space to clip space, for
 * perspective and orthographic views.
 */
#include "engine/render/Projection.h"

#include "engine/object/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Zeph::Engine {

Vector2 Projection::HalfExtents(float distance) const
{
    // At 90 degrees and distance 2 the half height is 2 * tan(45°) = 2; an orthographic view
    // ignores the distance.
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) * 0.5f);
    return {height * Aspect, height};
}

Matrix4 Projection::Matrix() const
{
    const Vector2 half = HalfExtents(Near);
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, Near, Far)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far);
}

Matrix4 WorldToView(const Transform& viewer)
{
    // The conjugate of a unit quaternion is its inverse. The translation applies first, moving the
    // viewer to the origin before the rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(viewer.Rotation())), -viewer.Position());
}

} // namespace Zeph::Engine
