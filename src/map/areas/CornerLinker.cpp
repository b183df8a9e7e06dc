/*
 * Searches a graph of corners for the place of a newcomer, starting from a given corner.
 * `LinkNear` and `FollowLink` call each other: a link on which the newcomer lies is split in two,
 * and otherwise the nearest corner of the line is linked to it. Every change of a link raises
 * `_changes`, which tells `LinkNear` whether trying a corner again can have a new result.
 */
#include "map/areas/CornerLinker.h"

#include <algorithm>

namespace Zeph {
namespace {

/// More than the cells of any column.
constexpr int MaxDepth = 1500;

bool IsBetween(float value, float first, float second)
{
    return (first < value && value < second) || (second < value && value < first);
}

/// The entry after the first one with that cell id, or null.
AreaCorner After(std::span<const AreaCorner> corners, int cellId)
{
    const auto found =
        std::find_if(corners.begin(), corners.end(), [&](const AreaCorner& one) { return one && one->cid == cellId; });
    // The distance is 0 when nothing was found and 1 for the last entry; neither has a successor.
    return corners.end() - found > 1 ? found[1] : nullptr;
}

} // namespace

CornerLinker::CornerLinker(const AreaCornerRows& rows, std::span<const AreaCorner> line, const AreaCorner& newcomer)
    : _rows(rows), _line(line), _newcomer(newcomer)
{
}

void CornerLinker::LinkNear(const AreaCorner& point, int depth)
{
    if (!point || !_newcomer || point->Lists(_newcomer->cid))
        return;
    if (depth > MaxDepth)
        throw ArgumentError("The corners do not form the outline of an area.");

    // A second try on the same graph can change nothing. Without this, a column of n corners takes 2^n tries, and an
    // outline that touches itself may never end.
    const auto [tried, isFirstTry] = _triedAt.try_emplace(point.get(), _changes);
    if (!isFirstTry && std::exchange(tried->second, _changes) == _changes)
        return;

    // The ids are copied because the steps below change this dictionary. Each is looked up again
    // later, since its link may be gone by then.
    std::vector<int> linkedIds;
    for (const auto& link : point->dicNearPoints)
        linkedIds.push_back(link.first);
    LinkToNextInLine(point);

    bool inserted = false;
    for (const int id : linkedIds) {
        const auto* link = point->dicNearPoints.TryGet(id);
        if (const AreaCorner other = link ? link->lock() : nullptr)
            inserted |= FollowLink(point, other, depth);
    }
    if (inserted)
        return;

    // With the line at y 1, 3 and 6, the point at 1 and the newcomer at 8, the search moves on to
    // 3 and 6. No corner lies between 6 and 8, so 6 gets the link, in that direction only.
    bool isNearest = true;
    for (const AreaCorner& corner : _line) {
        if (corner && IsBetween(corner->castleid.y, _newcomer->castleid.y, point->castleid.y)) {
            isNearest = false;
            LinkNear(corner, depth + 1);
        }
    }
    if (isNearest)
        Link(point, _newcomer);
}

void CornerLinker::LinkToNextInLine(const AreaCorner& point)
{
    const AreaCorner next = After(_line, point->cid);
    // The next corner is passed over if it is the last of its row or not entered there, as with
    // corners made during the cutting.
    if (next && !point->Lists(next->cid) && After(_rows.Get(next->castleid.y).ToVector(), next->cid))
        LinkBothWays(point, next);
}

bool CornerLinker::FollowLink(const AreaCorner& point, const AreaCorner& other, int depth)
{
    const bool sharesColumn = _newcomer->castleid.x == other->castleid.x;
    if (!sharesColumn && _newcomer->castleid.y != other->castleid.y)
        return false;

    const int axis = sharesColumn ? 1 : 0;
    const float from = point->castleid[axis];
    const float to = other->castleid[axis];
    const float place = _newcomer->castleid[axis];
    // A link from 2 to 9 with the newcomer at 5 becomes two, 2 to 5 and 5 to 9. A newcomer level
    // with either end splits nothing.
    if (IsBetween(place, from, to)) {
        _changes += point->dicNearPoints.Remove(other->cid);
        _changes += other->dicNearPoints.Remove(point->cid);
        LinkBothWays(point, _newcomer);
        LinkBothWays(other, _newcomer);
        return true;
    }
    // The newcomer lies beyond the far end, going up: for a link from 2 to 6 and a place of 9, the
    // search goes on from the line's corner at 6.
    if (place > to && to >= from) {
        const auto level = std::find_if(
            _line.begin(), _line.end(), [&](const AreaCorner& one) { return one && one->castleid[axis] == to; });
        if (level != _line.end())
            LinkNear(*level, depth + 1);
    }
    return false;
}

void CornerLinker::Link(const AreaCorner& from, const AreaCorner& to)
{
    _changes += from->LinkTo(to);
}

void CornerLinker::LinkBothWays(const AreaCorner& first, const AreaCorner& second)
{
    Link(first, second);
    Link(second, first);
}

} // namespace Zeph
