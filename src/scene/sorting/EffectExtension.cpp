/*
 * Walks down an object's hierarchy to set layer, sorting order or render queue, and up it to find
 * the canvas to sort against. AddSortingOrder, EffectOrderUtil and EffectScript4Art get a number
 * from OrderAboveCanvas and hand it to one of the two sorting-order setters, which differ in
 * whether they reach inactive objects. Nothing is kept between calls.
 */
#include "scene/sorting/EffectExtension.h"

#include "base/Numeric.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

namespace {

void SetSortingOrder(const Ref<SceneObject>& object, int order, bool includeInactive)
{
    for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(includeInactive))
        renderer->SortingOrder = order;
}

template <class T>
void SetRenderQueue(const Ref<SceneObject>& object, int queue)
{
    const auto differs = [&](const Ref<Material>& material) { return material && material->RenderQueue() != queue; };
    for (const Ref<T>& renderer : object->GetComponentsInChildren<T>(true)) {
        // Looks at the shared materials first, because asking for Materials() is what gives the
        // renderer its own copies. A renderer whose materials are null or already in the queue is
        // passed over.
        if (std::none_of(renderer->SharedMaterials.begin(), renderer->SharedMaterials.end(), differs))
            continue;
        for (const Ref<Material>& material : renderer->Materials()) {
            if (material)
                material->SetRenderQueue(queue);
        }
    }
}

} // namespace

void EffectExtension::SetLayerToChildren(const Ref<SceneObject>& obj, int layer)
{
    for (const Ref<Transform>& transform : obj->GetComponentsInChildren<Transform>(true))
        transform->GetSceneObject()->SetLayer(layer);
}

void EffectExtension::SetSortingOrderToChildren(const Ref<SceneObject>& obj, int order)
{
    SetSortingOrder(obj, order, true);
}

void EffectExtension::SetSortingOrderToActiveChildren(const Ref<SceneObject>& obj, int order)
{
    SetSortingOrder(obj, order, false);
}

void EffectExtension::SetRenderQueueToChildren(const Ref<SceneObject>& obj, int queue, MeshTypeFliter flit)
{
    if (flit == MeshTypeFliter::MeshRenderer || flit == MeshTypeFliter::All)
        SetRenderQueue<MeshRenderer>(obj, queue);
    if (flit == MeshTypeFliter::SkinnedMeshRenderer || flit == MeshTypeFliter::All)
        SetRenderQueue<SkinnedMeshRenderer>(obj, queue);
}

Ref<Canvas> EffectExtension::SeekCanvas(const Ref<SceneObject>& obj)
{
    // Starts at the parent. If the object's own canvas counted, AddSortingOrder would raise that
    // canvas above itself, one step higher each time it is enabled.
    for (Ref<Transform> ancestor = obj->GetTransform()->Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (const Ref<Canvas> canvas = ancestor->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

std::optional<int> EffectExtension::OrderAboveCanvas(const Ref<SceneObject>& obj)
{
    const Ref<Canvas> canvas = SeekCanvas(obj);
    // A canvas at 5 gives 6. Adding 1.0 makes the sum a double, so the addition cannot overflow an
    // int.
    return canvas ? std::optional(TruncateToInt(canvas->SortingOrder() + 1.0)) : std::nullopt;
}

} // namespace Zeph
