#pragma once

#include "engine/canvas/layout/LayoutInterfaces.h"
#include "engine/object/RectTransform.h"

/// Measuring and arranging. A layout tree reaches from a rectangle down through its groups, and is rebuilt as a whole:
/// all widths, and then all heights. Main thread only.
namespace Zeph::Engine::Layout {

/// What the enabled elements on an object, active or not, come to. No value is negative, and the preferred size is at
/// least the minimum.
LayoutSizes Measure(const RectTransform& rect, int axis);

inline float PreferredWidth(const RectTransform& rect)
{
    return Measure(rect, 0).Preferred;
}

inline float PreferredHeight(const RectTransform& rect)
{
    return Measure(rect, 1).Preferred;
}

/// Has the tree that `rect` belongs to, if any, rebuilt before the frame is drawn.
void MarkForRebuild(const Ref<RectTransform>& rect);

/// Rebuilds the tree from `rect` down at once.
void RebuildNow(const Ref<RectTransform>& rect);

/// Rebuilds the marked trees, outer ones first.
void RebuildMarked();

bool IsRebuilding();

} // namespace Zeph::Engine::Layout
