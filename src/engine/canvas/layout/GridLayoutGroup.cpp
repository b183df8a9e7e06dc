/*
 * Lays children out in equal cells, in the columns and rows that Shape works out. Unless a count
 * is fixed, the columns follow from the present width, so widths must be settled before heights
 * are measured or arranged.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

#include "base/Numeric.h"

namespace Zeph::Engine {
namespace {

/// Lets a row fit that rounding has made too wide by a hair.
constexpr float Slack = 0.001f;

int LinesFor(int count, int perLine)
{
    // Seven children at three a line need (7 - 1) / 3 + 1 = 3 lines.
    return count == 0 ? 0 : (count - 1) / perLine + 1;
}

} // namespace

LayoutSizes GridLayoutGroup::Measure(int axis)
{
    const int count = static_cast<int>(Children().size());
    if (axis == 0 && _constraint == GridConstraint::Flexible) {
        // Seven children prefer three columns, near a square; the minimum is one column.
        const int squareSide = CeilToInt(std::sqrt(count));
        return {SizeOf(1, 0) + TotalPadding(0), SizeOf(squareSide, 0) + TotalPadding(0)};
    }
    const float size = SizeOf(Shape(count)[axis], axis) + TotalPadding(axis);
    return {size, size};
}

void GridLayoutGroup::Arrange(int axis)
{
    const std::vector<Ref<RectTransform>>& children = Children();
    const int count = static_cast<int>(children.size());
    const glm::ivec2 shape = Shape(count);
    const int fillAxis = _constraint == GridConstraint::FixedRowCount ? 1 : 0;
    // Two children in four columns are aligned as a block two cells wide.
    const float start = StartOffset(axis, SizeOf(std::min(shape[axis], count), axis));
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const int cell = axis == fillAxis ? i % shape[fillAxis] : i / shape[fillAxis];
        Place(
            *children[i], axis, start + static_cast<float>(cell) * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

glm::ivec2 GridLayoutGroup::Shape(int childCount) const
{
    if (_constraint == GridConstraint::FixedRowCount)
        return {LinesFor(childCount, _constraintCount), _constraintCount};
    // The last cell has no spacing after it, so one is added first: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3.
    const int fitting = FloorToInt((InnerSize(0) + _spacing.x + Slack) / (_cellSize.x + _spacing.x));
    const int columns = _constraint == GridConstraint::FixedColumnCount ? _constraintCount : std::max(fitting, 1);
    return {columns, LinesFor(childCount, columns)};
}

float GridLayoutGroup::SizeOf(int cells, int axis) const
{
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

} // namespace Zeph::Engine
