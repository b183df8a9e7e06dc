#pragma once

#include "map/areas/Loc_NewAreaMapPointInfo.h"

#include <span>
#include <unordered_map>

namespace Zeph {

/// Links one corner into the graph of an area's corners, between those that it lies between. Main thread.
class CornerLinker {
public:
    /// `line` is the column that is being worked on, and may hold nulls. The arguments must outlive the linker.
    CornerLinker(const AreaCornerRows& rows, std::span<const AreaCorner> line, const AreaCorner& newcomer);

    /// Links the newcomer to `point` or to a corner that lies on the way. Throws a key error for a corner of the line
    /// whose row is missing.
    void LinkNear(const AreaCorner& point, int depth = 0);

private:
    void LinkToNextInLine(const AreaCorner& point);
    /// Says whether the newcomer was put between the two.
    bool FollowLink(const AreaCorner& point, const AreaCorner& other, int depth);
    void Link(const AreaCorner& from, const AreaCorner& to);
    void LinkBothWays(const AreaCorner& first, const AreaCorner& second);

    const AreaCornerRows& _rows;
    std::span<const AreaCorner> _line;
    const AreaCorner& _newcomer;
    /// How often the graph has changed, and what that count was when each corner was last tried.
    int64_t _changes = 0;
    std::unordered_map<const Loc_NewAreaMapPointInfo*, int64_t> _triedAt;
};

} // namespace Zeph
