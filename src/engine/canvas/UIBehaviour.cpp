/*
 * Tells the enabled behaviours of a subtree that a canvas or group changed, parents first; an
 * inactive object stops the walk for everything below it.
 */
#include "engine/canvas/UIBehaviour.h"

namespace Zeph::Engine {
namespace {

void NotifyCanvasChanged(Transform& node)
{
    if (!node.GetSceneObject()->ActiveSelf())
        return;
    node.GetSceneObject()->ForEachEnabled<UIBehaviour>([](UIBehaviour& behaviour) { behaviour.OnCanvasChanged(); });
    for (int i = 0; i < node.ChildCount(); ++i)
        NotifyCanvasChanged(*node.GetChild(i));
}

} // namespace

void UIBehaviour::BroadcastCanvasChanged()
{
    NotifyCanvasChanged(*GetTransform());
}

} // namespace Zeph::Engine
