#pragma once

#include "engine/math/Vector.h"

namespace Zeph {

struct VectorExtensions {
    /// `before` turned by -90 degrees about the vertical axis through `pivot`.
    static Engine::Vector3 MoveMinusQuarterCircle(Engine::Vector3 pivot, Engine::Vector3 before)
    {
        const Engine::Vector3 offset = before - pivot;
        return pivot + Engine::Vector3(-offset.z, offset.y, offset.x);
    }
};

} // namespace Zeph
