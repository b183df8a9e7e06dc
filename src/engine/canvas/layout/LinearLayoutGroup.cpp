/*
 * Measures and arranges children along a main axis and across the other one. Measure and Arrange
 * both begin with MeasureChildren, which refills the slots for the axis at hand, and the arranging
 * methods then read those slots. Along the main axis the children's sizes add up with the spacing
 * between them; across it the largest decides. Either way each child ends in PlaceInRoom.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/math/Mathf.h"

namespace Zeph::Engine {

LayoutSizes LinearLayoutGroup::Measure(int axis)
{
    const LayoutSizes total = MeasureChildren(axis);
    return {total.Min + TotalPadding(axis), total.Preferred + TotalPadding(axis), total.Flexible};
}

void LinearLayoutGroup::Arrange(int axis)
{
    const LayoutSizes total = MeasureChildren(axis);
    if (axis == _mainAxis)
        ArrangeAlong(total);
    else
        ArrangeAcross(axis);
}

LayoutSizes LinearLayoutGroup::MeasureChildren(int axis)
{
    _slots.clear();
    LayoutSizes total{0, 0, 0};
    for (const Ref<RectTransform>& child : Children()) {
        const float own = child->SizeDelta()[axis];
        LayoutSizes sizes = _controls[axis] ? Layout::Measure(*child, axis) : LayoutSizes{own, own, 0};
        // Only raises the value, so a child that is already more flexible than 1 keeps its larger
        // share.
        if (_expands[axis])
            sizes.Flexible = std::max(sizes.Flexible, 1.0f);
        if (axis == _mainAxis) {
            const float gap = _slots.empty() ? 0 : _spacing;
            total = {
                total.Min + gap + sizes.Min, total.Preferred + gap + sizes.Preferred, total.Flexible + sizes.Flexible};
        } else {
            total = {std::max(total.Min, sizes.Min), std::max(total.Preferred, sizes.Preferred),
                std::max(total.Flexible, sizes.Flexible)};
        }
        _slots.push_back({child, sizes});
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const LayoutSizes& total)
{
    const float room = InnerSize(_mainAxis);
    const float spare = std::max(0.0f, room - total.Preferred);
    // How far all children grow from minimum to preferred: with a minimum of 100, a preferred size
    // of 200 and room for 150 it is 0.5. Equal totals would divide by zero.
    const float towardsPreferred =
        total.Preferred > total.Min ? Mathf::Clamp01((room - total.Min) / (total.Preferred - total.Min)) : 0;
    const float perFlexible = total.Flexible > 0 ? spare / total.Flexible : 0;
    // Flexible children use up the spare room, so the row then counts as filling everything and
    // alignment shifts nothing.
    float offset = StartOffset(_mainAxis, total.Flexible > 0 ? room : room - spare);
    // By index and by copy, since resizing a child notifies its components.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const auto [child, sizes] = _slots[i];
        const float size = Mathf::Lerp(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * perFlexible;
        PlaceInRoom(*child, _mainAxis, offset, size);
        offset += size + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis)
{
    const float room = InnerSize(axis);
    for (size_t i = 0; i < _slots.size(); ++i) {
        const auto [child, sizes] = _slots[i];
        // The minimum wins even where it is larger than the room.
        const float size = std::max(sizes.Min, sizes.Flexible > 0 ? room : std::min(room, sizes.Preferred));
        PlaceInRoom(*child, axis, StartOffset(axis, size), size);
    }
}

void LinearLayoutGroup::PlaceInRoom(RectTransform& child, int axis, float offset, float room) const
{
    const float size = _controls[axis] ? room : child.SizeDelta()[axis];
    // A child that keeps its size is aligned within its room: 60 in a room of 100 at alignment 0.5
    // moves by 20.
    Place(child, axis, offset + (room - size) * Alignment(axis), size);
}

} // namespace Zeph::Engine
