/*
 * Allocates the grid within a size limit and puts a range check before the plain index.
 */
#include "map/paths/AStarMapData.h"

#include "base/Error.h"

namespace Zeph {
namespace {

// About 67 million cells, so a path at 10 a step costs at most some 671 million, which fits an
// int.
constexpr int64_t MaxCells = 1 << 26;

} // namespace

AStarMapData::AStarMapData(int width, int height, int defaultGid) : _width(width), _height(height)
{
    // In 64 bits, since 65536 x 65536 would overflow an int.
    const int64_t cells = int64_t{width} * height;
    if (width < 0 || height < 0 || cells > MaxCells)
        throw ArgumentOutOfRangeError(Format("A path-finding grid cannot have {0} x {1} cells.", width, height));
    _data.assign(static_cast<size_t>(cells), defaultGid);
}

size_t AStarMapData::CheckedIndexOf(AStarPoint cell) const
{
    if (!Contains(cell)) {
        throw ArgumentOutOfRangeError(
            Format("The cell ({0}, {1}) is outside the grid of {2} x {3} cells.", cell.x, cell.y, _width, _height));
    }
    return IndexOf(cell);
}

} // namespace Zeph
