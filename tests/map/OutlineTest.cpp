/*
 * Turns outline strings into linked corners, rectangles and straight stretches, and compares them
 * as text. Walk writes the outline of a closed polygon as castle ids, GetTopPointLists finds its
 * corners and cells, and GetCityCubeLists cuts these into rectangles. The Show overloads print the
 * results compactly, so that one string checks both content and order. Random walks make sure that
 * odd outlines also come to an end.
 */
#include "base/Format.h"
#include "map/areas/CityOutline.h"
#include "map/areas/Segments.h"
#include "map/coordinates/MapUtils.h"

#include <gmock/gmock.h>
#include <random>

namespace Zeph {
namespace {

using namespace NewMapPlugin;
using Engine::Vector2;

/// The outline string of a closed walk through these cells.
String Walk(const std::vector<Vector2>& turns)
{
    String text;
    Vector2 cell = turns[0];
    // The last round leads back to the first turn. A cell is written before the step away from it,
    // so a turn appears once, at the start of its own leg, and the start is not repeated at the
    // end.
    for (size_t i = 1; i <= turns.size(); ++i) {
        for (const Vector2 target = turns[i % turns.size()]; cell != target;) {
            text += (text.IsEmpty() ? "" : ",") + ToString(MapUtils::XY_to_CastleId(cell.x, cell.y));
            // x is settled before y, so two turns that differ in both are joined by an L-shaped
            // leg.
            const int axis = cell.x != target.x ? 0 : 1;
            cell[axis] += glm::sign(target[axis] - cell[axis]);
        }
    }
    return text;
}

std::string Show(Vector2 cell)
{
    return Format("({0} {1})", cell.x, cell.y).ToUtf8();
}

// castleid is a cell with x and y here, not an id number, so it goes to the overload for a
// Vector2.
std::string Show(const List<AreaCorner>& corners)
{
    std::string text;
    for (const AreaCorner& corner : corners)
        text += Show(corner->castleid);
    return text;
}

std::string Show(const List<NewMapPath>& paths)
{
    std::string text;
    for (const NewMapPath& path : paths)
        text += Show(path.head) + "-" + Show(path.tail) + " ";
    return text;
}

std::vector<std::string> RectanglesOf(const String& edgeStr)
{
    const Outline outline = GetTopPointLists(0, edgeStr);
    std::vector<std::string> rectangles;
    for (const List<AreaCorner>& rectangle : GetCityCubeLists(0, outline.first, outline.second))
        rectangles.push_back(Show(rectangle));
    return rectangles;
}

const std::vector<Vector2> LShape = {{1, 1}, {1, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 1}};

TEST(CityOutline, LinksTheCornersIntoARing)
{
    const auto [corners, cells] = GetTopPointLists(0, Walk(LShape));
    // The start (1, 1) comes last in the ring, because the first corner listed is the first turn
    // after it.
    EXPECT_EQ(Show(corners), "(1 4)(2 4)(2 2)(4 2)(4 1)(1 1)");
    EXPECT_EQ(cells.Count(), 12 + 2);
    EXPECT_TRUE(FindIsNeighborhood(corners[0], 1001001) && FindIsNeighborhood(corners[0], 1002004));
    EXPECT_EQ(corners[0]->dicNearPoints.Count(), 2);
    EXPECT_EQ(FindNewAreaMapPointInfo(corners, 2), corners[2]);
    // The corners from GetEdgeTopPointLists carry no links to their neighbours.
    EXPECT_TRUE(GetEdgeTopPointLists(Walk(LShape)).first[0]->dicNearPoints.IsEmpty());

    // A cell on the outline counts as inside. (3, 3) is in the notch of the L, and (1, 5) is
    // beyond its end.
    EXPECT_TRUE(IsInArea(cells, {2, 3}));
    EXPECT_FALSE(IsInArea(cells, {3, 3}));
    EXPECT_FALSE(IsInArea(cells, {1, 5}));
}

TEST(CityOutline, CutsAreasIntoRectangles)
{
    using testing::ElementsAre;
    EXPECT_THAT(RectanglesOf(Walk({{1, 1}, {1, 3}, {3, 3}, {3, 1}})), ElementsAre("(1 1)(1 3)(3 3)(3 1)"));
    // Neighbouring rectangles share their border cells, here those at x = 2. The corner (2, 1) is
    // no corner of the outline but comes from the cut.
    EXPECT_THAT(RectanglesOf(Walk(LShape)), ElementsAre("(1 1)(1 4)(2 4)(2 1)", "(2 1)(2 2)(4 2)(4 1)"));
    // The notch of a U comes out too, since only the outermost cells of a row or column say what is inside.
    EXPECT_THAT(RectanglesOf(Walk({{1, 1}, {1, 7}, {3, 7}, {3, 3}, {7, 3}, {7, 7}, {9, 7}, {9, 1}})),
        ElementsAre("(1 1)(1 7)(3 7)(3 1)", "(3 1)(3 3)(7 3)(7 1)", "(3 3)(3 7)(7 7)(7 3)", "(7 1)(7 3)(9 3)(9 1)",
            "(7 3)(7 7)(9 7)(9 3)"));
}

TEST(CityOutline, FreesItsCornersThoughTheyAreLinkedInRings)
{
    Outline outline = GetTopPointLists(0, Walk(LShape));
    // Corner 3 of the first rectangle is (2, 1), which the cut adds. The list of rectangles is
    // gone after this statement, yet the corner lives on through the outline.
    const std::weak_ptr made = GetCityCubeLists(0, outline.first, outline.second)[0][3];
    EXPECT_FALSE(made.expired());
    // Corners that owned one another around a ring would never be freed, even with the outline
    // gone.
    outline = {};
    EXPECT_TRUE(made.expired());
}

TEST(CityOutline, CutsACombWithManyTeethInReasonableTime)
{
    std::vector<Vector2> comb = {{9, 1}, {1, 1}, {1, 203}, {9, 203}};
    // y takes the values 201, 197 and so on down to 5, which makes fifty notches from x = 9 in to
    // x = 3.
    for (int y = 201; y > 1; y -= 4)
        comb.insert(comb.end(), {{9, y}, {3, y}, {3, y - 2}, {9, y - 2}});
    const std::vector<std::string> rectangles = RectanglesOf(Walk(comb));
    EXPECT_EQ(rectangles.front(), "(1 1)(1 203)(3 203)(3 1)");
    EXPECT_THAT(rectangles, testing::Contains("(3 5)(3 7)(9 7)(9 5)"));
}

TEST(CityOutline, EndsOnEveryOutline)
{
    EXPECT_THROW(RectanglesOf(""), FormatError);
    EXPECT_THROW(RectanglesOf("1001001,,1001002"), FormatError);
    // A single cell has no corners, so there is nothing to cut and nothing to refuse.
    EXPECT_THAT(RectanglesOf("1001001"), testing::IsEmpty());

    // Walks that cross, touch and retrace themselves.
    std::mt19937 random(3);
    for (int round = 0; round < 5000; ++round) {
        // Two fixed turns keep the walk from being empty when round % 30 is 0, since an empty
        // outline throws.
        std::vector<Vector2> turns = {{1, 1}, {2, 1}};
        for (int i = 0; i < round % 30; ++i)
            turns.emplace_back(1 + random() % 7, 1 + random() % 7);
        ASSERT_NO_THROW(RectanglesOf(Walk(turns))) << round;
    }
}

TEST(Segments, JoinConsecutiveCellsOfRowsAndColumns)
{
    const CellLines rows;
    // The key is the shared y and the values may come unsorted: 3, 4, 5 and 9, 10 form stretches,
    // while 12 stands alone and yields none. In columns the key is x, and the doubled 4 still
    // counts as one cell.
    rows.Add(7, {12, 9, 3, 5, 10, 4});
    rows.Add(2, {0, 1, 2});
    rows.Add(3, {});
    const CellLines columns;
    columns.Add(9, {1, 2, 2, 4, 4});
    columns.Add(1, {6, 5});
    EXPECT_EQ(Show(ComputePaths(rows, columns)), "(1 2)-(2 2) (3 7)-(5 7) (9 7)-(10 7) (9 1)-(9 2) (1 5)-(1 6) ");
}

TEST(Segments, CutAWalkWhereItTurns)
{
    const auto stretches = [](const List<int>& walk) { return Show(ComputeDetailAreaMapPaths(walk)); };
    // The cell at the turn, (1, 3), ends the first stretch, and the next one starts a cell later.
    // A stretch may therefore be a single cell, as in the next case.
    EXPECT_EQ(stretches({1001001, 1001002, 1001003, 1002003, 1003003}), "(1 1)-(1 3) (2 3)-(3 3) ");
    EXPECT_EQ(stretches({1001001, 1001002, 1002002}), "(1 1)-(1 2) (2 2)-(2 2) ");
    EXPECT_EQ(stretches({1001001, 1002002, 1003002, 1003003}), "(1 1)-(3 2) (3 3)-(3 3) ");
    EXPECT_EQ(stretches({1004004}), "(4 4)-(4 4) ");
    EXPECT_EQ(stretches({}), "");
}

} // namespace
} // namespace Zeph
