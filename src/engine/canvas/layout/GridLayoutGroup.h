#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Zeph::Engine {

/// `Flexible` makes as many columns as fit the width.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Gives every child a cell of one size, from the top-left corner on: column by column when the number of rows is
/// fixed, and otherwise row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Set(_cellSize, size); }

    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Set(_spacing, spacing); }

    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Set(_constraint, constraint); }

    /// At least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Set(_constraintCount, std::max(count, 1)); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

private:
    /// The columns and rows for that many children.
    glm::ivec2 Shape(int childCount) const;
    float SizeOf(int cells, int axis) const;

    Vector2 _cellSize{100.0f};
    Vector2 _spacing{0.0f};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Zeph::Engine
