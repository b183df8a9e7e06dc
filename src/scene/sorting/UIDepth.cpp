/*
 * Sends the order either to the renderers or to a canvas. A canvas that is already there is
 * reused, and then no raycaster is added.
 */
#include "scene/sorting/UIDepth.h"

#include "engine/canvas/GraphicRaycaster.h"
#include "scene/sorting/EffectExtension.h"

namespace Zeph {

using namespace Engine;

void UIDepth::Start()
{
    if (!isUI)
        return EffectExtension::SetSortingOrderToChildren(GetSceneObject(), order);
    Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) {
        canvas = GetSceneObject()->AddComponent<Canvas>();
        GetSceneObject()->AddComponent<GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

} // namespace Zeph
