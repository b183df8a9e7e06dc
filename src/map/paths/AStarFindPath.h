#pragma once

#include "map/paths/AStarPoint.h"

namespace Zeph {

/// Describes a path by its ends.
struct AStarFindPath {
    AStarPoint startPoint;
    AStarPoint endPoint;
    int distance = 0;
    int cityNode = 0;

    /// Whether both join the same two cells, in either direction.
    bool IsEqual(const AStarFindPath& path) const
    {
        return (startPoint == path.startPoint && endPoint == path.endPoint) ||
            (startPoint == path.endPoint && endPoint == path.startPoint);
    }

    String GetStr() const { return Format("startPoint:({0}), endPoint:({1})", startPoint.GetStr(), endPoint.GetStr()); }
};

} // namespace Zeph
