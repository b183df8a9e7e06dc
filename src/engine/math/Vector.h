#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x is right, y is up and z is forward. A vector is not zeroed unless it is written with `{}`.
namespace Zeph::Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

/// Zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

} // namespace Zeph::Engine
