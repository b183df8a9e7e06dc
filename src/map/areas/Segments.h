#pragma once

#include "base/ILRDictionary.h"
#include "base/List.h"
#include "engine/math/Vector.h"

namespace Zeph {

/// A straight line from one cell to another.
struct NewMapPath {
    Engine::Vector2 head{};
    Engine::Vector2 tail{};
};

/// Joins cells into lines, so that a road or a border is drawn in few pieces. Main thread.
namespace NewMapPlugin {

/// The x of the cells of each row, or the y of those of each column.
using CellLines = ILRDictionary<int, List<int>>;

/// The runs of two or more consecutive cells: those of the rows by ascending y, then those of the columns in their
/// dictionary's order. Sorts the caller's lists. Coordinates start at 1; a run does not begin at 0.
List<NewMapPath> ComputePaths(const CellLines& rowLines, const CellLines& colLines);

/// The straight stretches of a walk through cells, given by id. The cell at which it turns ends a stretch, and the next
/// one begins with the following cell.
List<NewMapPath> ComputeDetailAreaMapPaths(const List<int>& points);

} // namespace NewMapPlugin

} // namespace Zeph
