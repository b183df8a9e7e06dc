/*
 * Finds the corners of an outline of cells, links them into a ring and cuts the area inside into
 * rectangles. `GetTopPointLists` prepares the corners and cells that `GetCityCubeLists` takes. The
 * latter sweeps the columns of corners by ascending x, and a `Strip` matches neighbours in the
 * left column with corners of the right one, making those that are missing. The right column, so
 * completed, is the left one of the next strip. Corners are shared, so the caller's corners
 * receive the links too.
 */
#include "map/areas/CityOutline.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Required.h"
#include "map/areas/CornerLinker.h"
#include "map/coordinates/MapUtils.h"

#include <algorithm>
#include <map>

namespace Zeph::NewMapPlugin {

using Engine::Vector2;

namespace {

using Corners = std::vector<AreaCorner>;

AreaCorner NewCorner(int cellId, Vector2 cell)
{
    return std::make_shared<Loc_NewAreaMapPointInfo>(Loc_NewAreaMapPointInfo{.cid = cellId, .castleid = cell});
}

AreaCorner FindInRow(const Corners& corners, float y)
{
    const auto found = std::find_if(corners.begin(), corners.end(),
        [&](const AreaCorner& corner) { return Required(corner, "A corner").castleid.y == y; });
    return found == corners.end() ? nullptr : *found;
}

bool Encloses(std::span<const Vector2> outline, Vector2 point)
{
    const int column = TruncateToInt(point.x);
    const int row = TruncateToInt(point.y);
    // If the point's row or column has no cell, these values stay and the test below fails, as
    // nothing is both at least 9999 and at most 0. With cells at x 2 and 8 in row 5, the point (4,
    // 5) passes in its row but must still pass in column 4.
    Vector2 least(9999);
    Vector2 greatest(0);
    for (const Vector2 cell : outline) {
        if (TruncateToInt(cell.x) == column) {
            least.y = std::min(least.y, cell.y);
            greatest.y = std::max(greatest.y, cell.y);
        }
        if (TruncateToInt(cell.y) == row) {
            least.x = std::min(least.x, cell.x);
            greatest.x = std::max(greatest.x, cell.x);
        }
    }
    return least.x <= point.x && point.x <= greatest.x && least.y <= point.y && point.y <= greatest.y;
}

bool AreLinked(const AreaCorner& first, const AreaCorner& second)
{
    // One direction is enough, because `CornerLinker` may leave a one-way link.
    return first->Lists(second->cid) || second->Lists(first->cid);
}

void SortAlong(int axis, Corners& corners)
{
    std::stable_sort(corners.begin(), corners.end(), [&](const AreaCorner& first, const AreaCorner& second) {
        return first->castleid[axis] < second->castleid[axis];
    });
}

/// The columns (`axis` 0) or the rows (1). The last is left in the outline's order, which decides some of the links.
std::map<float, Corners> LinesOf(const Corners& corners, int axis)
{
    std::map<float, Corners> lines;
    for (const AreaCorner& corner : corners) {
        const float coordinate = Required(corner, "A corner").castleid[axis];
        // A NaN is neither less nor greater than any key, so it would break the order of the map.
        if (std::isnan(coordinate))
            throw ArgumentError("The position of a corner is not a number.");
        lines[coordinate].push_back(corner);
    }
    for (auto& [coordinate, line] : lines) {
        if (coordinate != lines.rbegin()->first)
            SortAlong(1 - axis, line);
    }
    return lines;
}

/// The part of an area between two neighbouring columns of corners. The right one gains the corners that it lacks.
struct Strip {
    const AreaCornerRows& Rows;
    std::span<const Vector2> Cells;
    const Corners& Left;
    Corners& Right;
    float RightX;

    /// The rectangle whose left side these two are, or null.
    List<AreaCorner> RectangleAt(const AreaCorner& lowerLeft, const AreaCorner& upperLeft)
    {
        if (!AreLinked(lowerLeft, upperLeft))
            return nullptr;

        AreaCorner lowerRight = FindInRow(Right, lowerLeft->castleid.y);
        const bool hasBottom = !lowerRight || AreLinked(lowerLeft, lowerRight);
        if (!lowerRight) {
            const Vector2 left = lowerLeft->castleid;
            // The end alone is not enough, as the outline may step out between the columns. With
            // columns 2 and 7, the cell at floor(4.5) = 4 is tried too.
            if (!Encloses(Cells, {RightX, left.y}) || !Encloses(Cells, {std::floor((left.x + RightX) / 2), left.y}))
                return nullptr;
            lowerRight = AddAcross(lowerLeft, Left);
        }

        AreaCorner upperRight = FindInRow(Right, upperLeft->castleid.y);
        const bool hadUpperRight = upperRight != nullptr;
        if (!upperRight) {
            // Returning here leaves a lower right corner made above in the right column and in the
            // graph, where later pairs and strips can find it.
            if (!Encloses(Cells, {RightX, upperLeft->castleid.y}))
                return nullptr;
            upperRight = AddAcross(upperLeft, Right);
        }

        // The right side counts as inside if the cell halfway up does, for example row 5 between
        // rows 3 and 8. Each end is then linked toward the other, by way of any corners between
        // them.
        const float middle = std::floor((lowerRight->castleid.y + upperRight->castleid.y) / 2);
        const bool hasRightSide = Encloses(Cells, {lowerRight->castleid.x, middle});
        if (hasRightSide) {
            CornerLinker(Rows, Right, lowerRight).LinkNear(upperRight);
            CornerLinker(Rows, Right, upperRight).LinkNear(lowerRight);
        }
        // The top of this pair is the bottom of the next pair up, whose `AreLinked` test finds
        // this link. A corner just made got its link in `AddAcross`.
        if (hadUpperRight)
            CornerLinker(Rows, Right, upperLeft).LinkNear(upperRight);

        if (!hasBottom || !hasRightSide)
            return nullptr;
        return {lowerLeft, upperLeft, upperRight, lowerRight};
    }

    /// Makes the corner of the right column in the row of `corner`, and links it by way of `line`.
    AreaCorner AddAcross(const AreaCorner& corner, const Corners& line)
    {
        const Vector2 cell(RightX, corner->castleid.y);
        AreaCorner made = NewCorner(MapUtils::XY_to_CastleId(cell.x, cell.y), cell);
        // Links are weak and the columns are gone once the cutting ends, so the corner that it
        // lies across from owns the new one.
        corner->Offshoots.push_back(made);
        CornerLinker(Rows, line, made).LinkNear(corner);
        // Added after the linking: `line` may be this same column, which thus does not hold the
        // newcomer while the linker searches it.
        Right.push_back(made);
        return made;
    }
};

} // namespace

Outline GetEdgeTopPointLists(const String& edgeStr)
{
    std::vector<int> ids;
    for (const String& part : edgeStr.Split(u','))
        ids.push_back(ParseInt(part));

    enum class Heading { Unknown, AlongRow, AlongColumn } heading = Heading::Unknown;
    const List<AreaCorner> corners;
    const List<Vector2> cells;
    // Two steps more than a round, to see whether the walk turns where it started.
    for (size_t step = 0; step < ids.size() + 2; ++step) {
        const Vector2 cell = MapUtils::CastleId_to_XY(ids[step % ids.size()]);
        cells.Add(cell);
        if (step == 0)
            continue;
        const int previousId = ids[(step - 1) % ids.size()];
        const Vector2 previous = MapUtils::CastleId_to_XY(previousId);
        const Heading next = cell.x == previous.x ? Heading::AlongColumn
            : cell.y == previous.y                ? Heading::AlongRow
                                                  : heading;
        // The corner is the cell before the turn. The square (1,1), (2,1), (2,2), (1,2) gives the
        // corners (2,1), (2,2), (1,2) and, at the last of six steps, (1,1).
        if (heading != Heading::Unknown && next != heading)
            corners.Add(NewCorner(previousId, previous));
        heading = next;
    }
    return {corners, cells};
}

Outline GetTopPointLists(int, const String& edgeStr)
{
    Outline outline = GetEdgeTopPointLists(edgeStr);
    AddNeighborhood(outline.first);
    return outline;
}

List<AreaCorner> AddNeighborhood(const List<AreaCorner>& pointLists)
{
    const Corners corners = pointLists.ToVector();
    // All are checked first, so that a missing corner is caught before any link is made.
    for (const AreaCorner& corner : corners)
        Required(corner, "A corner");
    for (size_t i = 0; i < corners.size(); ++i) {
        const AreaCorner& next = corners[(i + 1) % corners.size()];
        corners[i]->LinkTo(next);
        next->LinkTo(corners[i]);
    }
    return pointLists;
}

void AddToNeighborhood(const AreaCornerRows& dicRowLineLists, const List<AreaCorner>& collineLists,
    const AreaCorner& point, const AreaCorner& np)
{
    const Corners line = collineLists.ToVector();
    CornerLinker(dicRowLineLists, line, np).LinkNear(point);
}

bool FindIsNeighborhood(const AreaCorner& point, int cid)
{
    return Required(point, "point").Lists(cid);
}

AreaCorner FindNewAreaMapPointInfo(const List<AreaCorner>& plist, float y)
{
    return FindInRow(plist.ToVector(), y);
}

bool IsInArea(const List<Vector2>& points, Vector2 newPoints)
{
    return Encloses(points.ToVector(), newPoints);
}

List<List<AreaCorner>> GetCityCubeLists(int, const List<AreaCorner>& topPointLists, const List<Vector2>& points)
{
    const Corners corners = topPointLists.ToVector();
    const std::vector<Vector2> cells = points.ToVector();
    std::map<float, Corners> columns = LinesOf(corners, 0);
    AreaCornerRows rows;
    // Corners made later are not entered here, but each lies in the row of one that is, so the
    // linker finds its key.
    for (auto& [y, row] : LinesOf(corners, 1))
        rows.Add(y, List<AreaCorner>(std::move(row)));

    List<List<AreaCorner>> rectangles;
    const Corners* left = nullptr;
    for (auto& [x, right] : columns) {
        if (left) {
            Strip strip{rows, cells, *left, right, x};
            for (size_t i = 1; i < left->size(); ++i) {
                if (const List<AreaCorner> rectangle = strip.RectangleAt((*left)[i - 1], (*left)[i]))
                    rectangles.Add(rectangle);
            }
            // The next strip pairs neighbours by position, so the corners appended to this column
            // must first move to their place by y.
            SortAlong(1, right);
        }
        left = &right;
    }
    return rectangles;
}

} // namespace Zeph::NewMapPlugin
