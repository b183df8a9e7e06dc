/*
 * Registers the map's types and functions under string names, together with names for their
 * parameters, so that script code can reach them. RegisterMapBindings is the way in: it includes
 * the core bindings and then runs one function per topic, which all write to the registry they are
 * given. The compiler checks the C++ pointers but not the strings beside them, so renaming a
 * member in C++ leaves its script name as it was. The helper functions keep no state between
 * calls.
 */
#include "map/Bindings.h"

#include "core/Bindings.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/texture/Texture2D.h"
#include "map/areas/Area.h"
#include "map/areas/CityOutline.h"
#include "map/areas/Segments.h"
#include "map/coordinates/MapInfoHelper.h"
#include "map/coordinates/MapUtils.h"
#include "map/coordinates/NewMapPlugin.h"
#include "map/edges/NewMapDataExtra.h"
#include "map/edges/NewMapEdge.h"
#include "map/hex/HexGrid.h"
#include "map/hex/SmallMapTool.h"
#include "map/marching/NewMapRouteHeroNode.h"
#include "map/marching/NewMapStraightHeroNode.h"
#include "map/marching/PathNode.h"
#include "map/paths/FindPathTool.h"

namespace Zeph {
namespace {

using namespace Engine;

// Binds the geometry whose sizes are variables of MapUtils itself. Those in
// RegisterConfiguredGeometry belong to an object instead.
void RegisterFixedGeometry(Registry& registry)
{
    // Overload spells out parameter types because the address of an overloaded function is
    // ambiguous without them. CastleId_to_XY is bound once for int alone and once for int, float&,
    // float&, where "out x" and "out y" mark the two references that carry the result. The names
    // label parameters by position, and that order differs between neighbours: MapToScreen_Common
    // lists cpos before mapSize, ScreenToMap_Common lists mapSize before cpos.
    registry.Static("MapUtils")
        .Field("TOTAL_MAP_GRID_SIZE", &MapUtils::TOTAL_MAP_GRID_SIZE)
        .Field("SINGLE_MAP_GRID_SIZE", &MapUtils::SINGLE_MAP_GRID_SIZE)
        .Field("DESIGN_MAP_GRID_SIZE", &MapUtils::DESIGN_MAP_GRID_SIZE)
        .Field("EXTRA_MAP_GRID_NUM", &MapUtils::EXTRA_MAP_GRID_NUM)
        .Field("GRID_WIDTH", &MapUtils::GRID_WIDTH)
        .Field("GRID_HEIGHT", &MapUtils::GRID_HEIGHT)
        .Field("MAP_PIXELS_PER_UNIT", &MapUtils::MAP_PIXELS_PER_UNIT)
        .Field("TILEW", &MapUtils::TILEW)
        .Field("TILEH", &MapUtils::TILEH)
        .Field("UNIT_SIZE", &MapUtils::UNIT_SIZE)
        .Field("SIN", &MapUtils::SIN)
        .Field("COS", &MapUtils::COS)
        .Method("XY_to_CastleId", Overload<float, float>(&MapUtils::XY_to_CastleId), {"x", "y"})
        .Method("XY_to_CastleId", Overload<Vector3>(&MapUtils::XY_to_CastleId), {"mapPos"})
        .Method("CastleId_to_XY", Overload<int>(&MapUtils::CastleId_to_XY), {"castleId"})
        .Method(
            "CastleId_to_XY", Overload<int, float&, float&>(&MapUtils::CastleId_to_XY), {"castleId", "out x", "out y"})
        .Method("CastleId_to_TYPE", &MapUtils::CastleId_to_TYPE, {"castleId"})
        .Method("XY_TO_TYPE", &MapUtils::XY_TO_TYPE, {"pos"})
        .Method("TYPE_TO_XY", &MapUtils::TYPE_TO_XY, {"type"})
        .Method("TYPE_to_XY_fix", &MapUtils::TYPE_to_XY_fix, {"type"})
        .Method("mapToTile", &MapUtils::mapToTile, {"mpos"})
        .Method("MapToScreen", Overload<float, float>(&MapUtils::MapToScreen), {"x", "y"})
        .Method("MapToScreen", Overload<Vector3>(&MapUtils::MapToScreen), {"pos"})
        .Method("ScreenToMap", &MapUtils::ScreenToMap, {"pos"})
        .Method("ScreenToMapFloat", &MapUtils::ScreenToMapFloat, {"pos"})
        .Method("MapToScreenDelta", &MapUtils::MapToScreenDelta, {"pos"})
        .Method("ScreenToMapDelta", &MapUtils::ScreenToMapDelta, {"pos"})
        .Method("MapToScreen_Common", &MapUtils::MapToScreen_Common, {"pos", "cpos", "mapSize"})
        .Method("MapToScreen_Common2", &MapUtils::MapToScreen_Common2, {"pos", "cpos", "mapSize", "Sin", "Cos"})
        .Method("ScreenToMap_Common", &MapUtils::ScreenToMap_Common, {"pos", "mapSize", "cpos"})
        .Method("ScreenToMap_Common2", &MapUtils::ScreenToMap_Common2, {"pos", "mapSize", "cpos", "Sin", "Cos"})
        .Method("PosToList", Overload<float, float>(&MapUtils::PosToList), {"x", "y"})
        .Method("PosToList", Overload<Vector3>(&MapUtils::PosToList), {"pos"})
        .Method("ListToPos", &MapUtils::ListToPos, {"key"});
    // A constructor has no address to take, so its parameter types are written out here, one for
    // each name. The first five are all floats, so swapping two of their names would still compile
    // and would only mislead the caller.
    registry.Class<MapInfoHelper>("MapInfoHelper")
        .Constructor<float, float, float, float, float, bool>({"c", "w", "h", "cameraSize", "aspect", "isCurImperial"})
        .Field("isImperial", &MapInfoHelper::isImperial)
        .Method("InitInViewPoint", &MapInfoHelper::InitInViewPoint, {"_listInViewKey", "radius", "mapPos", "screenPos"})
        .Method("InitInViewPoint2", &MapInfoHelper::InitInViewPoint2,
            {"_listInViewKey", "radiusW", "radiusH", "extraW", "extraH", "mapPos", "screenPos"})
        .Method("IsVisibleInMap", &MapInfoHelper::IsVisibleInMap, {"realPos", "cpos", "len"})
        .Method("IsVisibleInMap2", &MapInfoHelper::IsVisibleInMap2, {"realPos", "cpos", "len"});
}

// Binds the geometry whose sizes sit in a config object. The object's type is registered along
// with the functions, so that scripts can work with both.
void RegisterConfiguredGeometry(Registry& registry)
{
    registry.Enum<NewMapType>("NewMapType")
        .Value("SMALL", NewMapType::SMALL)
        .Value("BIG", NewMapType::BIG)
        .Value("TOTAL", NewMapType::TOTAL);
    // These are pointers to members, so they need an object to work on. The empty constructor lets
    // a script create one and then set its fields.
    registry.Class<NewMapPluginConfig>("NewMapPluginConfig")
        .Constructor<>()
        .Field("TOTAL_MAP_GRID_SIZE", &NewMapPluginConfig::TOTAL_MAP_GRID_SIZE)
        .Field("SINGLE_MAP_GRID_SIZE", &NewMapPluginConfig::SINGLE_MAP_GRID_SIZE)
        .Field("GRID_WIDTH", &NewMapPluginConfig::GRID_WIDTH)
        .Field("GRID_HEIGHT", &NewMapPluginConfig::GRID_HEIGHT)
        .Field("GRID_TAN", &NewMapPluginConfig::GRID_TAN)
        .Field("GRID_TAN_2", &NewMapPluginConfig::GRID_TAN_2)
        .Field("MAP_PIXELS_PER_UNIT", &NewMapPluginConfig::MAP_PIXELS_PER_UNIT)
        .Field("TILE_WIDTH", &NewMapPluginConfig::TILE_WIDTH)
        .Field("TILE_HEIGHT", &NewMapPluginConfig::TILE_HEIGHT)
        .Field("UNIT_SIZE", &NewMapPluginConfig::UNIT_SIZE)
        .Field("SIN", &NewMapPluginConfig::SIN)
        .Field("COS", &NewMapPluginConfig::COS);
    // Holds only the coordinate functions and the config; RegisterAreas registers more methods
    // under the same name. GetPercent and Offset2AreaPos list their four anchors in the same
    // order, LC, RC, TC, DC, and hand back two numbers through "out x" and "out y".
    registry.Static("NewMapPlugin")
        .Field("config", &NewMapPlugin::config)
        .Method("PosToCastleId", &NewMapPlugin::PosToCastleId, {"x", "y"})
        .Method("CastleIdToPos", &NewMapPlugin::CastleIdToPos, {"castleId"})
        .Method("MapToScreen", &NewMapPlugin::MapToScreen, {"x", "y"})
        .Method("ScreenToMap", &NewMapPlugin::ScreenToMap, {"pos"})
        .Method("ScreenToMapFloat", &NewMapPlugin::ScreenToMapFloat, {"pos"})
        .Method("MapToScreenDelta", &NewMapPlugin::MapToScreenDelta, {"pos"})
        .Method("ScreenToMapDelta", &NewMapPlugin::ScreenToMapDelta, {"pos"})
        .Method("WorldToTile", &NewMapPlugin::WorldToTile, {"mx", "my"})
        .Method("TileToWorld", &NewMapPlugin::TileToWorld, {"tx", "ty"})
        .Method("PosToArea", &NewMapPlugin::PosToArea, {"pos", "areaSize"})
        .Method("AreaToPos", &NewMapPlugin::AreaToPos, {"type", "areaSize"})
        .Method("ScreenToWorldPoint", &NewMapPlugin::ScreenToWorldPoint, {"camera", "inputPos"})
        .Method("GetPercent", &NewMapPlugin::GetPercent,
            {"castleid", "_anchorLCPos", "_anchorRCPos", "_anchorTCPos", "_anchorDCPos", "out x", "out y"})
        .Method("Offset2AreaPos", &NewMapPlugin::Offset2AreaPos,
            {"mtype", "offset", "_anchorLCPos", "_anchorRCPos", "_anchorTCPos", "_anchorDCPos", "out x", "out y"});
}

// Binds path finding: first the plain data, then the functions of FindPathTool that work with it.
void RegisterPaths(Registry& registry)
{
    registry.Record<AStarPoint>("AStarPoint")
        .Factory(
            [](int x, int y) {
                // Lets a script build a point in one call: the arguments 3 and 5 become
                // AStarPoint{3, 5}.
                return AStarPoint{x, y};
            },
            {"x", "y"})
        .Field("x", &AStarPoint::x)
        .Field("y", &AStarPoint::y)
        .Method("IsEqual", &AStarPoint::IsEqual, {"other"})
        .Method("GetStr", &AStarPoint::GetStr);
    // Only fields are registered for this record and the next; neither gets a factory as
    // AStarPoint does.
    registry.Record<Loc_FindPathNode>("Loc_FindPathNode")
        .Field("gid", &Loc_FindPathNode::gid)
        .Field("road", &Loc_FindPathNode::road)
        .Field("castleId", &Loc_FindPathNode::castleId);
    registry.Record<Loc_FindPathPoint>("Loc_FindPathPoint")
        .Field("startPoint", &Loc_FindPathPoint::startPoint)
        .Field("endPoint", &Loc_FindPathPoint::endPoint)
        .Field("needOriginal", &Loc_FindPathPoint::needOriginal);
    // Has an empty constructor and no other, so a script creates the object first and sets the
    // fields one by one afterwards.
    registry.Class<Loc_FindPathConfig>("Loc_FindPathConfig")
        .Constructor<>()
        .Field("mapWidth", &Loc_FindPathConfig::mapWidth)
        .Field("mapHeight", &Loc_FindPathConfig::mapHeight)
        .Field("blockTag", &Loc_FindPathConfig::blockTag)
        .Field("noblockTag", &Loc_FindPathConfig::noblockTag)
        .Field("myState", &Loc_FindPathConfig::myState)
        .Field("listMapNode", &Loc_FindPathConfig::listMapNode);
    registry.Static("FindPathTool")
        .Method("InitData", &FindPathTool::InitData, {"config"})
        .Method("UpdatePathMap", &FindPathTool::UpdatePathMap, {"listCastleId", "state"})
        .Method("FindPath", &FindPathTool::FindPath, {"findData", "needSetEnd"})
        .Method("IsBlock", &FindPathTool::IsBlock, {"castleId"})
        .Method("GetPathInCache", &FindPathTool::GetPathInCache, {"key"})
        .Method("AddPathCache", &FindPathTool::AddPathCache, {"key", "list"});
}

/// Script code gets and sets a corner's links as a copy.
using CornerLinks = OrderedDictionary<int, AreaCorner>;

// Builds a new dictionary from the weak pointers in the corner. The copy holds strong ones, so the
// neighbours it found stay alive for as long as the copy does.
CornerLinks LinksOf(const Loc_NewAreaMapPointInfo& corner)
{
    CornerLinks links;
    // lock() gives null for a neighbour that no longer exists, and its id still goes into the
    // copy. With links 1 and 2, where the corner behind 2 is gone, the result has 1 with its
    // corner and 2 with null.
    for (const auto& [id, other] : corner.dicNearPoints)
        links.Add(id, other.lock());
    return links;
}

// Replaces the whole set of links and merges nothing: a corner linked to 1 and 2 that is given
// only 3 ends up linked to 3 alone. The corner stores weak pointers, so corners that link to each
// other do not keep each other alive, and something else has to own them.
void SetLinks(Loc_NewAreaMapPointInfo& corner, const CornerLinks& links)
{
    // Comes before the loop, so that ids missing from the new links disappear. Empty links leave
    // the corner with none.
    corner.dicNearPoints.Clear();
    // A null neighbour becomes an empty weak pointer, which LinksOf later gives back as null.
    for (const auto& [id, other] : links)
        corner.dicNearPoints.Add(id, other);
}

void RegisterAreas(Registry& registry)
{
    // The links are a property and not a field because the member holds weak pointers while
    // scripts work with strong ones. The getter makes a new copy each time, so a script that adds
    // a link has to assign the dictionary back for the corner to change.
    registry.Class<Loc_NewAreaMapPointInfo>("Loc_NewAreaMapPointInfo")
        .Constructor<>()
        .Field("cid", &Loc_NewAreaMapPointInfo::cid)
        .Field("castleid", &Loc_NewAreaMapPointInfo::castleid)
        .Property("dicNearPoints", &LinksOf, &SetLinks);
    registry.Record<NewMapPath>("NewMapPath")
        .Factory(
            [](Vector2 head, Vector2 tail) {
                // Both values are Vector2, so the compiler would not notice if they were swapped;
                // the order here has to match the names below.
                return NewMapPath{head, tail};
            },
            {"head", "tail"})
        .Field("head", &NewMapPath::head)
        .Field("tail", &NewMapPath::tail);
    // Continues the name that RegisterConfiguredGeometry also registers. The two lists have no
    // member in common, and NewMapPlugin is complete for scripts only after both functions have
    // run.
    registry.Static("NewMapPlugin")
        .Method("GetTopPointLists", &NewMapPlugin::GetTopPointLists, {"castleid", "edgeStr"})
        .Method("GetEdgeTopPointLists", &NewMapPlugin::GetEdgeTopPointLists, {"edgeStr"})
        .Method("AddNeighborhood", &NewMapPlugin::AddNeighborhood, {"pointLists"})
        .Method("GetCityCubeLists", &NewMapPlugin::GetCityCubeLists, {"cid", "topPointLists", "points"})
        .Method("AddToNeighborhood",
            [](const AreaCornerRows& rows, const List<AreaCorner>& line, AreaCorner& point, AreaCorner& np) {
                // Passes point and np on as references, so that a corner put in their place
                // reaches the caller's variables; "ref" in the names marks this. The rows and the
                // line come in as const references, and the script gets no return value.
                NewMapPlugin::AddToNeighborhood(rows, line, point, np);
            },
            {"dicRowLineLists", "collineLists", "ref point", "ref np"})
        .Method("FindIsNeighborhood", &NewMapPlugin::FindIsNeighborhood, {"point", "cid"})
        .Method("FindNewAreaMapPointInfo", &NewMapPlugin::FindNewAreaMapPointInfo, {"plist", "y"})
        .Method("IsInArea", &NewMapPlugin::IsInArea, {"points", "newPoints"})
        .Method("ComputePaths", &NewMapPlugin::ComputePaths, {"rowLines", "colLines"})
        .Method("ComputeDetailAreaMapPaths", &NewMapPlugin::ComputeDetailAreaMapPaths, {"points"});
    // Names Graphic next to Area and lists only the methods that Area adds for scripts.
    registry.Component<Area, Graphic>("Area")
        .Method("SetPoints", &Area::SetPoints, {"points"})
        .Method("Refresh", &Area::Refresh);
}

// Binds the edges between map areas: the record for one edge, the class that takes lists of them,
// and the functions of NewMapDataExtra.
void RegisterEdges(Registry& registry)
{
    registry.Record<Loc_MapEdgeBase>("Loc_MapEdgeBase")
        .Field("castleId", &Loc_MapEdgeBase::castleId)
        .Field("state", &Loc_MapEdgeBase::state)
        .Field("type", &Loc_MapEdgeBase::type);
    // The factory accepts a scene object as its first argument and does not use it, since the C++
    // constructor starts with the texture. The parameter still counts as a position: without it,
    // the arguments of a script that passes five values would no longer line up with texture,
    // colors, width and height. The result is a shared pointer, where the factories of the records
    // above return a plain value.
    registry.Class<NewMapEdge>("NewMapEdge")
        .Factory([](const Ref<SceneObject>&, const Ref<Texture2D>& texture, const List<Color>& colors, int width,
                     int height) { return std::make_shared<NewMapEdge>(texture, colors, width, height); },
            {"sceneObject", "texture", "colors", "texWidth", "texHeight"})
        .Method("GetEdgeClr", &NewMapEdge::GetEdgeClr, {"state"})
        .Method("ClearAll", &NewMapEdge::ClearAll)
        .Method("UpdateEdgePoints", &NewMapEdge::UpdateEdgePoints, {"edges"})
        .Method("UpdateSingleEdgePoints", &NewMapEdge::UpdateSingleEdgePoints, {"edges", "clr"})
        .Method("ClearSingleEdge", &NewMapEdge::ClearSingleEdge);
    registry.Static("NewMapDataExtra")
        .Method("ReadEdgeData", &NewMapDataExtra::ReadEdgeData, {"castleId", "list"})
        .Method("ReadRiverData", &NewMapDataExtra::ReadRiverData, {"rivers"})
        .Method("GetMapPosBelong", &NewMapDataExtra::GetMapPosBelong, {"castleId"})
        .Method("IsMapRiver", &NewMapDataExtra::IsMapRiver, {"castleId"})
        .Method("IsInited", &NewMapDataExtra::IsInited)
        .Method("Clear", &NewMapDataExtra::Clear);
}

// Binds marches that follow a route: the data of a march, its status, and the node that works out
// where the hero is.
void RegisterRouteMarches(Registry& registry)
{
    registry.Class<Loc_RouteHeroInfo>("Loc_RouteHeroInfo")
        .Constructor<>()
        .Field("lineId", &Loc_RouteHeroInfo::lineId)
        .Field("aim", &Loc_RouteHeroInfo::aim)
        .Field("ori", &Loc_RouteHeroInfo::ori)
        .Field("pathLine", &Loc_RouteHeroInfo::pathLine)
        .Field("startTime", &Loc_RouteHeroInfo::startTime)
        .Field("endTime", &Loc_RouteHeroInfo::endTime)
        .Field("totalTime", &Loc_RouteHeroInfo::totalTime)
        .Field("rate", &Loc_RouteHeroInfo::rate)
        .Field("index", &Loc_RouteHeroInfo::index)
        .Field("item", &Loc_RouteHeroInfo::item)
        .Field("obj", &Loc_RouteHeroInfo::obj)
        .Field("uid", &Loc_RouteHeroInfo::uid)
        .Field("uname", &Loc_RouteHeroInfo::uname)
        .Field("state", &Loc_RouteHeroInfo::state)
        .Field("hids", &Loc_RouteHeroInfo::hids)
        .Field("rotation", &Loc_RouteHeroInfo::rotation);
    registry.Class<Loc_RouteHeroStatus>("Loc_RouteHeroStatus")
        .Constructor<>()
        .Field("curCastleId", &Loc_RouteHeroStatus::curCastleId)
        .Field("nextcastleId", &Loc_RouteHeroStatus::nextcastleId);
    // The constructor takes the info as a shared pointer, so the node can hold the same object
    // that the script filled in, not a copy of it. UpdateHeroPos has its position as the last
    // parameter, marked "out", after the three hero arguments.
    registry.Class<NewMapRouteHeroNode>("NewMapRouteHeroNode")
        .Constructor<std::shared_ptr<Loc_RouteHeroInfo>>({"routeHeroInfo"})
        .Field("info", &NewMapRouteHeroNode::info)
        .Field("status", &NewMapRouteHeroNode::status)
        .Method("GetHeroPos", &NewMapRouteHeroNode::GetHeroPos, {"curRate"})
        .Method("GetHeroWorldPos", &NewMapRouteHeroNode::GetHeroWorldPos, {"curTime"})
        .Method("UpdateHeroPos", &NewMapRouteHeroNode::UpdateHeroPos,
            {"curTime", "cpos", "screenWidth", "screenHeight", "createHero", "removeHero", "updateHero",
                "out heroPos"});
}

// Registers the empty constructor and the fields that Loc_StraightHeroInfo and PathNodeInfo have
// in common. It relies on names alone: T needs members with these names, and a type that lacks one
// fails to compile. The builder is returned, so that the caller can chain the fields of its own
// type.
template <class T>
ClassBuilder<T> WithStraightMarch(ClassBuilder<T> builder)
{
    // The word template is needed because the type of builder depends on T; without it the
    // compiler would read the "<" after Constructor as a comparison.
    return builder.template Constructor<>()
        .Field("delay", &T::delay)
        .Field("path", &T::path)
        .Field("rate", &T::rate)
        .Field("startPos", &T::startPos)
        .Field("destPos", &T::destPos)
        .Field("time", &T::time)
        .Field("timeScale", &T::timeScale)
        .Field("rotation", &T::rotation)
        .Field("startTime", &T::startTime)
        .Field("hid", &T::hid)
        .Field("hids", &T::hids)
        .Field("state", &T::state)
        .Field("length", &T::length)
        .Field("obj", &T::obj)
        .Field("uname", &T::uname)
        .Field("item", &T::item);
}

// Does for NewMapStraightHeroNode and PathNode what WithStraightMarch does for the march data: one
// list of shared fields, matched by name. A field added here has to exist in both classes.
template <class T>
ClassBuilder<T> WithVisibleBox(ClassBuilder<T> builder)
{
    return builder.template Constructor<>()
        .Field("cos", &T::cos)
        .Field("minX", &T::minX)
        .Field("maxX", &T::maxX)
        .Field("minY", &T::minY)
        .Field("maxY", &T::maxY)
        .Field("diffPos", &T::diffPos);
}

// Binds two parallel pairs, each made of march data and the node that uses it. The shared fields
// come from the two templates above, and only what is particular to a type is listed here.
void RegisterStraightMarches(Registry& registry)
{
    WithStraightMarch(registry.Class<Loc_StraightHeroInfo>("Loc_StraightHeroInfo"))
        .Field("lineId", &Loc_StraightHeroInfo::lineId)
        .Field("aim", &Loc_StraightHeroInfo::aim)
        .Field("src", &Loc_StraightHeroInfo::src)
        .Field("fromCaslte", &Loc_StraightHeroInfo::fromCaslte)
        .Field("toCastle", &Loc_StraightHeroInfo::toCastle)
        .Field("status", &Loc_StraightHeroInfo::status)
        .Field("endTime", &Loc_StraightHeroInfo::endTime)
        .Field("uid", &Loc_StraightHeroInfo::uid);
    // GetVisibleNodes has a fourth parameter here, "out curPos", which the method of the same name
    // in PathNode does not have, so a script call written for one does not fit the other.
    WithVisibleBox(registry.Class<NewMapStraightHeroNode>("NewMapStraightHeroNode"))
        .Field("nodeInfo", &NewMapStraightHeroNode::nodeInfo)
        .Method("GetVisibleNodes", &NewMapStraightHeroNode::GetVisibleNodes,
            {"curTime", "checkCreateArmyObj", "CheckRemoveArmyObj", "out curPos"});
    WithStraightMarch(registry.Class<PathNodeInfo>("PathNodeInfo"))
        .Field("aname", &PathNodeInfo::aname)
        .Field("zorder", &PathNodeInfo::zorder)
        .Field("type", &PathNodeInfo::type)
        .Field("uclr", &PathNodeInfo::uclr);
    // Unlike the straight hero node, this one also gives scripts Init and Delete, so they can set
    // it up and take it down themselves.
    WithVisibleBox(registry.Class<PathNode>("PathNode"))
        .Field("node", &PathNode::node)
        .Field("list", &PathNode::list)
        .Method("Init", &PathNode::Init, {"tag", "parent"})
        .Method("GetVisibleNodes", &PathNode::GetVisibleNodes, {"curTime", "checkCreateArmyObj", "CheckRemoveArmyObj"})
        .Method("Delete", &PathNode::Delete);
}

// Binds the hex grid functions and, under a name of its own, the small map's.
void RegisterHexGrid(Registry& registry)
{
    // "ref x" and "ref z" mark values that go in and come back changed. The second SearchAroud
    // takes a text id in place of x and y; its type list has to repeat const String& in full, as
    // the overload is picked by exact parameter types.
    registry.Static("GLobal")
        .Field("RoundPid", &GLobal::RoundPid)
        .Method("SearchOneDirection", &GLobal::SearchOneDirection, {"ref x", "ref z", "direction"})
        .Method("SearchAroud", Overload<int, int, int>(&GLobal::SearchAroud), {"x", "y", "distance"})
        .Method("SearchAroud", Overload<const String&, int>(&GLobal::SearchAroud), {"pid", "distance"})
        .Method("GetWorldPosByMapPos", &GLobal::GetWorldPosByMapPos, {"pos"});
    // The dot is part of the registered name and follows the C++ nesting of SmallMapTool in
    // GLobal.
    registry.Static("GLobal.SmallMapTool")
        .Method("SetSmallMapParams", &GLobal::SmallMapTool::SetSmallMapParams,
            {"smallMapLeftTopPos", "worldWidth", "worldHeight", "cfgmapWidth", "cfgMapHeight"})
        .Method("WorldToMap", &GLobal::SmallMapTool::WorldToMap, {"worldPos"})
        .Method("MapToWorld", &GLobal::SmallMapTool::MapToWorld, {"mapPos"})
        .Method("Tiled2World", &GLobal::SmallMapTool::Tiled2World, {"pos"})
        .Method("CreateOneMesh", &GLobal::SmallMapTool::CreateOneMesh, {"modelId"})
        .Method("DrawGridBorder", &GLobal::SmallMapTool::DrawGridBorder, {"border", "meshFilters"});
}

} // namespace

// Fills the registry with everything above. The other functions are local to this namespace, so a
// new group of bindings has to be called from here to take effect.
void RegisterMapBindings(Registry& registry)
{
    // Comes first because the map's signatures use engine types such as Vector3, Color and
    // SceneObject. The function itself is handed over, not called, which leaves running it to the
    // registry.
    registry.Include(RegisterCoreBindings);
    RegisterFixedGeometry(registry);
    RegisterConfiguredGeometry(registry);
    RegisterPaths(registry);
    RegisterAreas(registry);
    RegisterEdges(registry);
    RegisterRouteMarches(registry);
    RegisterStraightMarches(registry);
    RegisterHexGrid(registry);
}

} // namespace Zeph
