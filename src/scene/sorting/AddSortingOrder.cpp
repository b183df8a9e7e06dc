/*
 * Asks for the order once and gives the same number to the canvas and the renderers; without an
 * enclosing canvas it changes nothing.
 */
#include "scene/sorting/AddSortingOrder.h"

#include "scene/sorting/EffectExtension.h"

namespace Zeph {

using namespace Engine;

void AddSortingOrder::Apply()
{
    const std::optional<int> order = EffectExtension::OrderAboveCanvas(GetSceneObject());
    if (!order)
        return;
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->SetSortingOrder(*order);
    if (_applyToChildren)
        EffectExtension::SetSortingOrderToActiveChildren(GetSceneObject(), *order);
}

} // namespace Zeph
