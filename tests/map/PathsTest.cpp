/*
 * Checks path finding on grids, from the plain AStar search up to FindPathTool, which fills a grid
 * from the nodes of a map. Expected routes are exact and not just shortest, since ties between
 * equal routes have to fall the same way each time. FindPathTool keeps its grid from call to call,
 * so InitRow has to run before RouteTo, and what one search or update leaves behind is part of
 * what is tested.
 */
#include "base/Error.h"
#include "map/paths/AStar.h"
#include "map/paths/AStarFindPath.h"
#include "map/paths/FindPathTool.h"
#include "support/map/Oracles.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using Testing::Blocked;

// A null list means that there is no path and prints as none. Coordinates are run together, so 12
// is the cell (1, 2), which is clear only for values below 10.
std::string Show(const List<AStarPoint>& path)
{
    if (!path)
        return "none";
    std::string text;
    for (const AStarPoint point : path)
        text += (text.empty() ? "" : " ") + std::to_string(point.x) + std::to_string(point.y);
    return text;
}

TEST(AStar, PrefersWhatItDiscoveredFirst)
{
    AStarMapData map(3, 3, 0);
    const auto route = [&](AStarPoint start, AStarPoint end) { return Show(AStar(map, start, end, Blocked).Start()); };
    // A path leaves out its start and includes its end.
    EXPECT_EQ(route({0, 0}, {1, 0}), "10");
    EXPECT_EQ(route({0, 0}, {1, 1}), "01 11");
    EXPECT_EQ(route({0, 0}, {2, 2}), "01 02 12 22");
    EXPECT_EQ(route({1, 1}, {1, 1}), "none");
    // A start off the map simply has no path, even at the limits of int, whereas an end off the
    // map throws.
    EXPECT_EQ(route({INT_MIN, INT_MAX}, {1, 1}), "none");
    EXPECT_THROW(route({0, 0}, {3, 0}), ArgumentOutOfRangeError);

    map[{1, 0}] = map[{1, 1}] = Blocked;
    EXPECT_EQ(route({0, 0}, {2, 0}), "01 02 12 22 21 20");
    // The start itself is blocked here, which does not matter: only the cells that are entered
    // have to be free.
    EXPECT_EQ(route({1, 0}, {2, 0}), "20");

    EXPECT_THROW(AStarMapData(-1, 3, 0), ArgumentOutOfRangeError);
    // The product of the sides does not fit an int and has to be refused, not wrapped.
    EXPECT_THROW(AStarMapData(INT_MAX, INT_MAX, 0), ArgumentOutOfRangeError);
}

TEST(AStar, FindsTheVeryPathOfThePlainSearch)
{
    std::mt19937 random(1);
    const auto between = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    int found = 0;
    for (int round = 0; round < 4000; ++round) {
        // The last argument runs from 0 to 0.4 in steps of 0.05.
        const AStarMapData map = Testing::RandomGrid(random, between(1, 30), between(1, 30), round % 9 * 0.05);
        // The start may lie up to two cells off the map, but the end may not, because that would
        // throw.
        const AStarPoint start = {between(-2, map.Width() + 1), between(-2, map.Height() + 1)};
        const AStarPoint end = {between(0, map.Width() - 1), between(0, map.Height() - 1)};
        const List<AStarPoint> path = AStar(map, start, end, Blocked).Start();
        ASSERT_EQ(path ? std::optional(path.ToVector()) : std::nullopt, Testing::PlainSearch(map, start, end)) << round;
        found += path != nullptr;
    }
    // Comparing null with null would prove little, so enough rounds must have found a path.
    EXPECT_GT(found, 1500);
}

TEST(AStarFindPath, IsTheSameInBothDirections)
{
    const AStarFindPath there = {{1, 2}, {3, 4}};
    EXPECT_TRUE(there.IsEqual({{3, 4}, {1, 2}}));
    EXPECT_FALSE(there.IsEqual({{1, 2}, {4, 3}}));
    EXPECT_EQ(there.GetStr(), "startPoint:(x:1,y:2), endPoint:(x:3,y:4)");
}

/// Row 0 of a 5 x 2 grid, with 'r' for a road and 'c' for a city.
void InitRow(std::string_view cells)
{
    const auto config = std::make_shared<Loc_FindPathConfig>(
        Loc_FindPathConfig{.mapWidth = 5, .mapHeight = 2, .blockTag = 8, .noblockTag = 3, .myState = 1});
    // The ids name the cells (x, 0). Row 1 gets no nodes at all.
    for (int x = 0; x < std::ssize(cells); ++x)
        config->listMapNode.Add({.road = cells[x] == 'r', .castleId = 1000000 + 1000 * x});
    FindPathTool::InitData(config);
}

std::string RouteTo(AStarPoint end, bool needSetEnd = false, bool needOriginal = false)
{
    return Show(FindPathTool::FindPath({AStarPoint{0, 0}, end, needOriginal}, needSetEnd));
}

TEST(FindPathTool, PassesOnlyThePlayersCities)
{
    InitRow("rrcrc");
    EXPECT_EQ(RouteTo({3, 0}), "none");
    // needOriginal searches a grid on which cities are open, so the blocked city at x = 2 is
    // passed.
    EXPECT_EQ(RouteTo({3, 0}, false, true), "10 20 30");

    // State 1 equals myState and opens the city, and state 2 closes it again.
    FindPathTool::UpdatePathMap({1002000}, 1);
    EXPECT_EQ(RouteTo({3, 0}), "10 20 30");
    FindPathTool::UpdatePathMap({1002000}, 2);
    EXPECT_TRUE(FindPathTool::IsBlock(1002000));
    EXPECT_EQ(RouteTo({4, 0}, false, true), "10 20 30 40");
}

TEST(FindPathTool, OpensABlockedEndForOneSearch)
{
    InitRow("rrcrc");
    EXPECT_EQ(RouteTo({2, 0}, true), "10 20");
    EXPECT_EQ(RouteTo({2, 0}), "none");
    // Opening the end does not help past the city at x = 2. The end has to be closed again after a
    // failed search as well.
    EXPECT_EQ(RouteTo({4, 0}, true), "none");
    EXPECT_TRUE(FindPathTool::IsBlock(1004000));
    // (1, 1) has no node and is blocked even for needOriginal, until needSetEnd opens it.
    EXPECT_EQ(RouteTo({1, 1}, true, true), "10 11");
    EXPECT_EQ(RouteTo({1, 1}, false, true), "none");

    // What was a city on an earlier map stays a road.
    InitRow("rrr");
    EXPECT_EQ(RouteTo({2, 0}, true), "10 20");
    EXPECT_FALSE(FindPathTool::IsBlock(1002000));
}

TEST(FindPathTool, RefusesCellsThatItHasNoGridFor)
{
    // These three calls must run while no grid is in place.
    EXPECT_THROW(RouteTo({1, 0}), NullReferenceError);
    EXPECT_THROW(FindPathTool::IsBlock(1000000), NullReferenceError);
    EXPECT_THROW(FindPathTool::UpdatePathMap({1000000}, 1), NullReferenceError);

    // Six nodes do not fit a width of 5, but the grid stays in use afterwards.
    EXPECT_THROW(InitRow("rrcrrr"), ArgumentOutOfRangeError);
    // The second id is y = 2 on a map of height 2 and throws. The first has been applied by then,
    // so the route below passes x = 2.
    EXPECT_THROW(FindPathTool::UpdatePathMap({1002000, 1000002}, 1), ArgumentOutOfRangeError);
    EXPECT_EQ(RouteTo({4, 0}), "10 20 30 40");
    EXPECT_THROW(RouteTo({0, -1}, true), ArgumentOutOfRangeError);
}

} // namespace
} // namespace Zeph
