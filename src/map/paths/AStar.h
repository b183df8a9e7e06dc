#pragma once

#include "base/List.h"
#include "map/paths/AStarMapData.h"

namespace Zeph {

/// One four-neighbour search. Main thread, since all searches share their working memory.
///
/// A server may compute the same route, so the choice among equally short ones is fixed: neighbours are examined in the
/// order y - 1, y + 1, x - 1, x + 1, of the open nodes of least cost the one discovered first is expanded, and the
/// search ends as soon as it discovers the end.
class AStar {
public:
    /// The grid must outlive the search.
    AStar(const AStarMapData& map2d, AStarPoint startPoint, AStarPoint endPoint, int blockTag);

    /// The cells from the first step to the end. Null when the end is blocked, out of reach or the start itself; the
    /// start may be blocked. Throws an argument-range error for an end outside the grid.
    List<AStarPoint> Start() const;

private:
    const AStarMapData& _map2d;
    AStarPoint _startPoint;
    AStarPoint _endPoint;
    int _blockTag;
};

} // namespace Zeph
