#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"
#include "engine/canvas/layout/LayoutInterfaces.h"
#include "engine/text/TextSettings.h"

#include <vector>

namespace Zeph::Engine {

/// Room inside the edges of a rectangle.
struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Arranges its active children, anchoring them to its top-left corner. Offsets run right and down from there.
class LayoutGroup : public LayoutBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    Padding GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { Set(_padding, padding); }

    /// Where the children go when they leave room.
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { Set(_childAlignment, alignment); }

protected:
    void OnChildrenChanged() override { SetDirty(); }

    /// The children that take part, in a list that holds until the next call.
    const std::vector<Ref<RectTransform>>& Children();

    float TotalPadding(int axis) const;

    /// The size without the padding.
    float InnerSize(int axis) const;

    /// 0, 0.5 or 1: the share of spare room that goes before the children.
    float Alignment(int axis) const;

    /// The offset at which children begin that together take `size`.
    float StartOffset(int axis, float size) const;

    static void Place(RectTransform& child, int axis, float offset, float size);

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> _children;
};

} // namespace Zeph::Engine
