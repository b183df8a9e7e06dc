/*
 * Marks the layout tree around a component; disabling bypasses SetDirty, which does nothing once
 * the component is inactive.
 */
#include "engine/canvas/layout/LayoutBehaviour.h"

#include "engine/canvas/layout/Layout.h"

namespace Zeph::Engine {

void LayoutBehaviour::OnDisable()
{
    Layout::MarkForRebuild(GetRectTransform());
}

void LayoutBehaviour::SetDirty() const
{
    if (IsActive())
        Layout::MarkForRebuild(GetRectTransform());
}

} // namespace Zeph::Engine
