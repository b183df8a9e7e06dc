#pragma once

namespace Zeph {

/// The comparer that sorts integers in ascending order.
struct ItemCompare {
    int Compare(int x, int y) const { return x < y ? -1 : x > y ? 1 : 0; }
};

} // namespace Zeph
