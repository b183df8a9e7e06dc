#pragma once

#include "map/areas/Loc_NewAreaMapPointInfo.h"

/// The corners and rectangles of a city's area, whose sides run along rows and columns of cells. Main thread.
namespace Zeph::NewMapPlugin {

/// The corners, and the position of every cell of the outline with the first two repeated at the end.
using Outline = std::pair<List<AreaCorner>, List<Engine::Vector2>>;

/// `edgeStr` holds the ids of the outline's cells in walking order, separated by commas; anything else throws a format
/// or overflow error. A corner at which the walk starts comes last.
Outline GetEdgeTopPointLists(const String& edgeStr);
/// The same with the corners linked into a ring. The city's id is not used.
Outline GetTopPointLists(int castleId, const String& edgeStr);

/// Links each corner both ways with the next, and the last with the first. Returns its argument.
List<AreaCorner> AddNeighborhood(const List<AreaCorner>& pointLists);
/// See `CornerLinker`.
void AddToNeighborhood(const AreaCornerRows& dicRowLineLists, const List<AreaCorner>& collineLists,
    const AreaCorner& point, const AreaCorner& np);
bool FindIsNeighborhood(const AreaCorner& point, int cid);

/// The first corner in row `y`, or null.
AreaCorner FindNewAreaMapPointInfo(const List<AreaCorner>& plist, float y);

/// Whether the point lies between the outermost cells of the outline both in its row and in its column.
bool IsInArea(const List<Engine::Vector2>& points, Engine::Vector2 newPoints);

/// Cuts the area that `GetTopPointLists` gave into rectangles, column by column, and links the corners that it makes
/// into the ring. Each lists its corners as lower left, upper left, upper right, lower right. What is inside is judged
/// as by `IsInArea`, so the notch of a U may come out as a rectangle too. The city's id is not used.
List<List<AreaCorner>> GetCityCubeLists(
    int cid, const List<AreaCorner>& topPointLists, const List<Engine::Vector2>& points);

} // namespace Zeph::NewMapPlugin
