/*
 * Gathers the children that take part and places them by offsets from the top-left corner, for the
 * groups built on it.
 */
#include "engine/canvas/layout/LayoutGroup.h"

#include "engine/canvas/layout/LayoutElement.h"

namespace Zeph::Engine {

const std::vector<Ref<RectTransform>>& LayoutGroup::Children()
{
    // The list is reused, so a reference returned earlier shows the new contents.
    _children.clear();
    for (Transform* node : GetTransform()->Children()) {
        RectTransform* child = node->AsRect();
        if (!child || !child->GetSceneObject()->ActiveSelf())
            continue;
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (!element || !element->Enabled() || !element->IgnoreLayout())
            _children.emplace_back(child);
    }
    return _children;
}

float LayoutGroup::TotalPadding(int axis) const
{
    return axis == 0 ? _padding.Left + _padding.Right : _padding.Top + _padding.Bottom;
}

float LayoutGroup::InnerSize(int axis) const
{
    return GetRectTransform()->GetRect().Size()[axis] - TotalPadding(axis);
}

float LayoutGroup::Alignment(int axis) const
{
    // Anchors count row by row in threes: 5 is column 2, row 1, giving 1 across and 0.5 down.
    const int anchor = static_cast<int>(_childAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) / 2;
}

float LayoutGroup::StartOffset(int axis, float size) const
{
    return (axis == 0 ? _padding.Left : _padding.Top) + (InnerSize(axis) - size) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size)
{
    // Both anchors in one corner make the size delta the size itself.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    // Offset 10, size 100 and a centred pivot give 60 across, or -60 down, since y points up.
    position[axis] = axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

} // namespace Zeph::Engine
