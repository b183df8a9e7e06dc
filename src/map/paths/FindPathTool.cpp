/*
 * Keeps the configuration, two grids and a store of paths for the whole process, and runs searches
 * on them. `InitData` fills the grids from the map nodes, `UpdatePathMap` then retags cells of the
 * main one, and `FindPath` picks the grid that the request names. The store stands apart:
 * `FindPath` neither reads nor fills it, so callers look up and add paths themselves.
 */
#include "map/paths/FindPathTool.h"

#include "base/Required.h"
#include "base/StringMap.h"
#include "map/coordinates/MapUtils.h"
#include "map/paths/AStar.h"

namespace Zeph::FindPathTool {
namespace {

struct State {
    std::shared_ptr<Loc_FindPathConfig> Config;
    std::shared_ptr<AStarMapData> MapData;
    std::shared_ptr<AStarMapData> MapOriginal;
    StringMap<List<AStarPoint>> PathCache;
} state;

// `InitData` sets the configuration after both grids, so code that gets past this call may
// dereference them.
const Loc_FindPathConfig& Config()
{
    return Required(state.Config, "The configuration that FindPathTool.InitData sets");
}

AStarPoint CellOf(int castleId)
{
    const Engine::Vector3 cell = MapUtils::CastleId_to_XY(castleId);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

/// Gives a cell its tag back, however the scope ends.
class TagKeeper {
public:
    // Refers to the tag inside the grid, so the grid must outlive the keeper.
    explicit TagKeeper(int& tag) : _tag(tag), _saved(tag) {}
    ~TagKeeper() { _tag = _saved; }
    TagKeeper(const TagKeeper&) = delete;
    TagKeeper& operator=(const TagKeeper&) = delete;

private:
    int& _tag;
    int _saved;
};

} // namespace

void InitData(const std::shared_ptr<Loc_FindPathConfig>& config)
{
    const Loc_FindPathConfig& map = Required(config, "config");
    // Starts with every cell blocked. The base grid is a copy of its own, so later changes to the
    // main grid don't reach it.
    const auto blocked = std::make_shared<AStarMapData>(map.mapWidth, map.mapHeight, map.blockTag);
    state.MapOriginal = std::make_shared<AStarMapData>(*blocked);
    state.MapData = blocked;
    state.Config = config;

    // If a cell is listed twice, the later node decides its tag in the main grid.
    for (const Loc_FindPathNode& node : map.listMapNode) {
        const AStarPoint cell = CellOf(node.castleId);
        (*state.MapData)[cell] = node.road ? map.noblockTag : map.blockTag;
        (*state.MapOriginal)[cell] = map.noblockTag;
    }
}

void UpdatePathMap(const List<int>& listCastleId, int cityState)
{
    for (const int castleId : listCastleId) {
        // Worked out before the grid is touched, so that a call before `InitData` ends in the
        // error of `Config`.
        const int tag = cityState == Config().myState ? Config().noblockTag : Config().blockTag;
        (*state.MapData)[CellOf(castleId)] = tag;
    }
}

List<AStarPoint> FindPath(const Loc_FindPathPoint& findData, bool needSetEnd)
{
    const Loc_FindPathConfig& config = Config();
    if (!findData.startPoint || !findData.endPoint)
        throw NullReferenceError("A search needs a start point and an end point.");

    AStarMapData& map = findData.needOriginal ? *state.MapOriginal : *state.MapData;
    int& endTag = map[*findData.endPoint];
    // Must come before the tag is changed. The search has built its result by the time the keeper
    // restores the tag, and an exception restores it too.
    const TagKeeper keeper(endTag);
    if (needSetEnd && endTag == config.blockTag)
        endTag = config.noblockTag;
    return AStar(map, *findData.startPoint, *findData.endPoint, config.blockTag).Start();
}

bool IsBlock(int castleId)
{
    const int blockTag = Config().blockTag;
    return (*state.MapData)[CellOf(castleId)] == blockTag;
}

std::shared_ptr<AStarMapData> GetMapData()
{
    return state.MapData;
}

std::shared_ptr<AStarMapData> GetOriginalMap()
{
    return state.MapOriginal;
}

List<AStarPoint> GetPathInCache(const String& key)
{
    const auto found = state.PathCache.find(key);
    return found == state.PathCache.end() ? nullptr : found->second;
}

void AddPathCache(const String& key, const List<AStarPoint>& list)
{
    // For a taken key `try_emplace` changes nothing, so the first path stays.
    if (!state.PathCache.try_emplace(key, list).second)
        throw ArgumentError(Format("A path with the key '{0}' has already been added.", key));
}

} // namespace Zeph::FindPathTool
