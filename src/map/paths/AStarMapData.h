#pragma once

#include "map/paths/AStarPoint.h"

#include <span>
#include <vector>

namespace Zeph {

/// A grid with an integer tag in each cell. Not locked.
class AStarMapData {
public:
    /// Throws an argument-range error for a negative size, or one so large that a path's cost could overflow.
    AStarMapData(int width, int height, int defaultGid);

    int Width() const { return _width; }
    int Height() const { return _height; }

    bool Contains(AStarPoint cell) const { return cell.x >= 0 && cell.x < _width && cell.y >= 0 && cell.y < _height; }

    /// Throws an argument-range error outside the grid.
    int& operator[](AStarPoint cell) { return _data[CheckedIndexOf(cell)]; }
    int operator[](AStarPoint cell) const { return _data[CheckedIndexOf(cell)]; }

    /// Every tag, and where that of a cell of the grid is.
    std::span<const int> Data() const { return _data; }
    size_t IndexOf(AStarPoint cell) const { return static_cast<size_t>(cell.x) * _height + cell.y; }

    /// A hook for debugging, which shows nothing.
    void ShowArray2D() const {}

private:
    size_t CheckedIndexOf(AStarPoint cell) const;

    int _width;
    int _height;
    std::vector<int> _data;
};

} // namespace Zeph
