#pragma once

#include "base/List.h"
#include "map/paths/AStarMapData.h"

#include <optional>

namespace Zeph {

/// A cell that routes may use: a road, or a city, which is open only to its owner.
struct Loc_FindPathNode {
    int gid = 0;
    bool road = false;
    int castleId = 0;
};

struct Loc_FindPathConfig {
    int mapWidth = 0;
    int mapHeight = 0;
    int blockTag = 0;
    int noblockTag = 0;
    /// The state of the cities that the player may pass.
    int myState = 0;
    List<Loc_FindPathNode> listMapNode;
};

struct Loc_FindPathPoint {
    /// A missing one throws a null-reference error.
    std::optional<AStarPoint> startPoint;
    std::optional<AStarPoint> endPoint;
    /// Searches the base grid.
    bool needOriginal = false;
};

/// Finds marching routes on the two grids of the process. In the base grid every map node is open; in the main grid a
/// city is open only while its state is the player's. Cells that are no map node are blocked in both. Whatever needs a
/// grid throws a null-reference error before `InitData`, and an argument-range error for a cell outside it. Main
/// thread.
namespace FindPathTool {

/// Replaces both grids and keeps `config` itself. Cached paths stay.
void InitData(const std::shared_ptr<Loc_FindPathConfig>& config);

/// Opens the cells in the main grid if `cityState` is the player's, and blocks them otherwise.
void UpdatePathMap(const List<int>& listCastleId, int cityState);

/// As `AStar::Start`. With `needSetEnd` the route may end on a blocked cell, such as a city to attack.
List<AStarPoint> FindPath(const Loc_FindPathPoint& findData, bool needSetEnd);

bool IsBlock(int castleId);

/// Null before `InitData`.
std::shared_ptr<AStarMapData> GetMapData();
std::shared_ptr<AStarMapData> GetOriginalMap();

/// Null for an unknown key.
List<AStarPoint> GetPathInCache(const String& key);
/// Keeps the list itself, for the life of the process. Throws an argument error for a key that is taken.
void AddPathCache(const String& key, const List<AStarPoint>& list);

} // namespace FindPathTool

} // namespace Zeph
