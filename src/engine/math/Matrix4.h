#pragma once

#include "engine/math/Vector.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace Zeph::Engine {

/// Column-major; `Matrix4(1)` is the identity.
using Matrix4 = glm::mat4;

/// For an affine matrix.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    return matrix * Vector4(point, 1);
}

} // namespace Zeph::Engine
