#pragma once

#include "map/paths/AStarPoint.h"

#include <cstdlib>

namespace Zeph {

/// A cell that a search has discovered.
struct AStarNode {
    static constexpr int StepCost = 10;
    static constexpr int NoFather = -1;

    AStarNode() = default;
    AStarNode(AStarPoint point, AStarPoint endPoint, int g, int father = NoFather)
        : point(point), father(father), g(g),
          h((std::abs(endPoint.x - point.x) + std::abs(endPoint.y - point.y)) * StepCost)
    {
    }

    AStarPoint point;
    /// The number of the node that it is reached from.
    int father = NoFather;
    /// The cost from the start, and the estimate to the end.
    int g = 0;
    int h = 0;
};

} // namespace Zeph
