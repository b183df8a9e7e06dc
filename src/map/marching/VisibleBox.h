#pragma once

#include "engine/math/Vector.h"

namespace Zeph {

/// The ground on which movers are shown: limits around `diffPos`, usually the view's centre. Y stands for the scene's
/// z.
struct VisibleBox {
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    Engine::Vector3 diffPos{};
    /// Only kept for script code.
    float cos = 0;

    /// The edge is outside.
    bool Shows(Engine::Vector3 position) const
    {
        return minX + diffPos.x < position.x && position.x < maxX + diffPos.x && minY + diffPos.z < position.z &&
            position.z < maxY + diffPos.z;
    }
};

} // namespace Zeph
