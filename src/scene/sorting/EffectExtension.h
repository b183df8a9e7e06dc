#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/object/SceneObject.h"

namespace Zeph {

/// Scenes store this spelling.
enum class MeshTypeFliter { None, MeshRenderer, SkinnedMeshRenderer, All };

/// Changes to an object and all its descendants, inactive ones included unless said otherwise. Main thread only.
struct EffectExtension {
    static void SetLayerToChildren(const Engine::Ref<Engine::SceneObject>& obj, int layer);
    static void SetSortingOrderToChildren(const Engine::Ref<Engine::SceneObject>& obj, int order);

    /// Leaves the renderers of inactive objects out.
    static void SetSortingOrderToActiveChildren(const Engine::Ref<Engine::SceneObject>& obj, int order);

    /// Works on each renderer's own copies of its materials, and makes none when the queue is already right.
    static void SetRenderQueueToChildren(const Engine::Ref<Engine::SceneObject>& obj, int queue, MeshTypeFliter flit);

    /// The canvas of the nearest ancestor that has one, never that of `obj` itself; or none.
    static Engine::Ref<Engine::Canvas> SeekCanvas(const Engine::Ref<Engine::SceneObject>& obj);

    /// The sorting order just above that canvas; nothing when there is none.
    static std::optional<int> OrderAboveCanvas(const Engine::Ref<Engine::SceneObject>& obj);
};

} // namespace Zeph
