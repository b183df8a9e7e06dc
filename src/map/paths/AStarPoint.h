#pragma once

#include "base/Format.h"

namespace Zeph {

/// A cell of a path-finding grid.
struct AStarPoint {
    int x = 0;
    int y = 0;

    bool operator==(const AStarPoint&) const = default;
    bool IsEqual(const AStarPoint& other) const { return *this == other; }
    String GetStr() const { return Format("x:{0},y:{1}", x, y); }
};

} // namespace Zeph
