/*
 * Resizes its object along one axis to its measured minimum or preferred size, before a group on
 * that object places the children.
 */
#include "engine/canvas/layout/ContentSizeFitter.h"

#include "engine/canvas/layout/Layout.h"

namespace Zeph::Engine {

void ContentSizeFitter::FitSelf(int axis)
{
    if (_fit[axis] == FitMode::Unconstrained)
        return;
    const Ref<RectTransform> rect = GetRectTransform();
    const LayoutSizes sizes = Layout::Measure(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, _fit[axis] == FitMode::MinSize ? sizes.Min : sizes.Preferred);
}

} // namespace Zeph::Engine
