/*
 * Looks components up through one map per type, keyed by the object's instance id. The public
 * functions only choose the objects; Cached answers from the map, or asks the object and stores
 * what it finds. The maps are shared and have no lock, hence the main thread alone.
 */
#include "ui/extension/ComponentCache.h"

#include "engine/object/Transform.h"

#include <unordered_map>

namespace Zeph::UguiExtension {

using namespace Engine;

namespace {

constexpr size_t InitCount = 256;

/// The components of one type, by the instance id of their object.
struct TypeCache {
    // InitCount is the number of buckets here, not of entries: the map starts empty.
    std::unordered_map<int, Ref<Component>> Components{InitCount};
    size_t SweepAt = InitCount;

    void Store(int id, const Ref<Component>& component)
    {
        // Without this, every window that was ever opened would stay in the cache.
        if (Components.size() >= SweepAt) {
            std::erase_if(Components, [](const auto& entry) { return !entry.second; });
            // If 200 of 256 entries survive, the next sweep waits for 400 entries; if 100 survive,
            // it is 256 again.
            SweepAt = std::max(InitCount, 2 * Components.size());
        }
        Components[id] = component;
    }
};

std::unordered_map<const ClassInfo*, TypeCache> caches;

Ref<Component> Cached(const ClassInfo& type, SceneObject& object, bool ifNullAdd)
{
    TypeCache& cache = caches[&type];
    // A destroyed component tests as null, so its entry counts as a miss and is overwritten once a
    // new one is found.
    if (const auto hit = cache.Components.find(object.GetInstanceID()); hit != cache.Components.end() && hit->second)
        return hit->second;
    Ref<Component> component = object.GetComponent(type);
    if (!component && ifNullAdd)
        component = object.AddComponent(type);
    // A miss is not stored, so a component that is added later by other code is still found.
    if (component)
        cache.Store(object.GetInstanceID(), component);
    return component;
}

} // namespace

Ref<Component> GetComponentCache(const ClassInfo& type, const Ref<SceneObject>& obj, bool ifNullAdd, StringArg path)
{
    const Ref<Transform> node = obj ? obj->GetTransform()->Find(path) : nullptr;
    return node ? Cached(type, *node->GetSceneObject(), ifNullAdd) : nullptr;
}

Ref<Component> GetComponentCacheInChildren(const ClassInfo& type, const Ref<SceneObject>& obj)
{
    for (const Transform* child : obj->GetTransform()->Children()) {
        if (Ref<Component> component = Cached(type, *child->GetSceneObject(), false))
            return component;
    }
    return nullptr;
}

List<Ref<Component>> GetComponentCacheListInChildren(const ClassInfo& type, const Ref<SceneObject>& obj)
{
    List<Ref<Component>> components;
    for (SceneObject* object : obj->Subtree()) {
        // The subtree includes obj itself, which is skipped here.
        if (const Ref<Component> component = object == obj.Get() ? nullptr : Cached(type, *object, false))
            components.Add(component);
    }
    return components;
}

} // namespace Zeph::UguiExtension
