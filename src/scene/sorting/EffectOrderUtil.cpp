/*
 * Sets the sorting order and then the render queue; without an enclosing canvas the orders stay as
 * they are, but the queue is still set.
 */
#include "scene/sorting/EffectOrderUtil.h"

#include "engine/object/Routine.h"
#include "engine/render/RenderState.h"

namespace Zeph {

void EffectOrderUtil::Apply()
{
    if (const std::optional<int> order = EffectExtension::OrderAboveCanvas(GetSceneObject()))
        EffectExtension::SetSortingOrderToChildren(GetSceneObject(), *order);
    EffectExtension::SetRenderQueueToChildren(GetSceneObject(), Engine::RenderQueues::Transparent, MeshType);
}

Engine::Routine EffectOrderUtil::ApplyNextFrame()
{
    co_await Engine::NextFrame();
    Apply();
}

} // namespace Zeph
