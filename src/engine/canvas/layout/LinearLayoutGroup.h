#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Zeph::Engine {

/// Lines its children up. Each gets its minimum, then as much of its preferred size as there is room for, and then a
/// share of the rest by its flexibility.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Set(_spacing, spacing); }

    /// Whether the group sizes the children; otherwise they keep their size and are only placed.
    bool ChildControlWidth() const { return _controls[0]; }
    void SetChildControlWidth(bool control) { Set(_controls[0], control); }
    bool ChildControlHeight() const { return _controls[1]; }
    void SetChildControlHeight(bool control) { Set(_controls[1], control); }

    /// Whether every child counts as flexible.
    bool ChildForceExpandWidth() const { return _expands[0]; }
    void SetChildForceExpandWidth(bool expand) { Set(_expands[0], expand); }
    bool ChildForceExpandHeight() const { return _expands[1]; }
    void SetChildForceExpandHeight(bool expand) { Set(_expands[1], expand); }

    LayoutSizes Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    struct Slot {
        Ref<RectTransform> Child;
        LayoutSizes Sizes;
    };

    /// Fills `_slots` and returns what the children need together, without the padding.
    LayoutSizes MeasureChildren(int axis);
    void ArrangeAlong(const LayoutSizes& total);
    void ArrangeAcross(int axis);
    void PlaceInRoom(RectTransform& child, int axis, float offset, float room) const;

    int _mainAxis;
    float _spacing = 0;
    bool _controls[2] = {true, true};
    bool _expands[2] = {false, false};
    std::vector<Slot> _slots;
};

/// From left to right.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

} // namespace Zeph::Engine
