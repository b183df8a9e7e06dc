/*
 * Records whether the mask's own graphic shows and answers pointer tests for what lies below it.
 */
#include "engine/canvas/graphics/Mask.h"

#include "engine/canvas/RectUtility.h"

namespace Zeph::Engine {

void Mask::SetShowMaskGraphic(bool show)
{
    if (Assign(_showMaskGraphic, show))
        GetTransform()->MarkChanged();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera)
{
    // An inactive mask accepts every point.
    return !IsActive() || RectUtility::ContainsScreenPoint(*GetRectTransform(), screenPoint, camera);
}

} // namespace Zeph::Engine
