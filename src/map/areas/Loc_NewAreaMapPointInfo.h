#pragma once

#include "base/List.h"
#include "base/OrderedDictionary.h"
#include "engine/math/Vector.h"

namespace Zeph {

struct Loc_NewAreaMapPointInfo;
using AreaCorner = std::shared_ptr<Loc_NewAreaMapPointInfo>;

/// The corners of each row, by y.
using AreaCornerRows = OrderedDictionary<float, List<AreaCorner>>;

/// A corner of a city's area. Main thread.
struct Loc_NewAreaMapPointInfo {
    /// Its cell's id, and that cell's coordinates.
    int cid = 0;
    Engine::Vector2 castleid{};

    /// The corners that it is linked to, by cell id. Links form rings, so they do not keep a corner alive: the list of
    /// an outline's corners does.
    OrderedDictionary<int, std::weak_ptr<Loc_NewAreaMapPointInfo>> dicNearPoints;

    /// The corners that were made across from this one to cut the area into rectangles, which are in no such list.
    std::vector<AreaCorner> Offshoots;

    bool Lists(int cellId) const { return dicNearPoints.ContainsKey(cellId); }

    /// Links in this direction only. False when the link was there.
    bool LinkTo(const AreaCorner& other)
    {
        if (Lists(other->cid))
            return false;
        dicNearPoints.Add(other->cid, other);
        return true;
    }
};

} // namespace Zeph
