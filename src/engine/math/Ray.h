/*
 * Finds points along a line by distance: the default ray's GetPoint(2) is (0, 0, 2).
 */
#pragma once

#include "engine/math/Vector.h"

namespace Zeph::Engine {

struct Ray {
    Vector3 Origin{};
    /// Of length 1.
    Vector3 Direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace Zeph::Engine
