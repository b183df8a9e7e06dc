#pragma once

#include "engine/math/Matrix4.h"

namespace Zeph::Engine {

class Transform;

/// The volume that a camera or projector covers, along +z of view space.
struct Projection {
    bool Orthographic;
    float OrthographicSize;
    float FieldOfView;
    float Aspect;
    float Near;
    float Far;

    /// Half the width and height of the volume at a distance.
    Vector2 HalfExtents(float distance) const;

    Matrix4 Matrix() const;
};

/// Leaves the transform's scale out.
Matrix4 WorldToView(const Transform& viewer);

} // namespace Zeph::Engine
