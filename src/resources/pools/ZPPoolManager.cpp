/*
 * Hands out instances of templates from pools that it makes on first demand, and keeps in `_links`
 * which pool a spawned instance came from. Spawning writes a link; despawning, and releasing by
 * instance, use it up through `Unlink`. Despawning everything advances a counter instead of
 * visiting the links, which makes the earlier ones lapse.
 */
#include "resources/pools/ZPPoolManager.h"

#include "engine/object/Scene.h"
#include "resources/ZPResources.h"

namespace Zeph {

using namespace Engine;

namespace {

/// A copy, since what is done to one pool may make or destroy another.
std::vector<Ref<SceneObjectPool>> PoolsNewestFirst()
{
    return {SceneObjectPool::Instances().rbegin(), SceneObjectPool::Instances().rend()};
}

} // namespace

ZPPoolManager& ZPPoolManager::Instance()
{
    static ZPPoolManager instance;
    return instance;
}

ZPPoolManager::ZPPoolManager() : _pool(SceneObject::Create("ZPPool"))
{
    Scene::DontDestroyOnLoad(_pool);
}

Ref<SceneObject> ZPPoolManager::PrefabCacheFirst(const String& name)
{
    // A cached template that has been destroyed tests as null, so it is loaded again and its entry
    // replaced.
    if (const auto cached = _prefabCache.find(name); cached != _prefabCache.end() && cached->second)
        return cached->second;
    const Ref<SceneObject> prefab = ZPResources::LoadPrefab(name, true);
    return _prefabCache[name] = prefab;
}

void ZPPoolManager::Preload(const SceneObjectRef& prefab, int size)
{
    if (!prefab)
        return;
    const Ref<SceneObjectPool> pool = PoolOf(prefab);
    pool->Preload = size;
    pool->PreloadAll();
}

Ref<SceneObject> ZPPoolManager::Spawn(
    const SceneObjectRef& prefab, Vector3 position, Quaternion rotation, const Ref<Transform>& parent)
{
    if (!prefab)
        return nullptr;
    const Ref<SceneObjectPool> pool = PoolOf(prefab);
    Ref<SceneObject> clone = pool->Spawn(position, rotation, parent);
    if (!clone)
        return nullptr;
    // Instances that were destroyed instead of despawned are dropped whenever the table has doubled.
    if (_links.size() > 2 * _linksAfterPruning) {
        // With 8 links left by the last pruning, the next one comes at the first spawn that finds
        // 17.
        std::erase_if(_links, [](const auto& entry) { return !entry.first; });
        _linksAfterPruning = _links.size();
    }
    // Overwrites the old link of a reused instance, so that it counts as spawned again under the
    // present `_despawnAlls`.
    _links[clone] = {pool, _despawnAlls, true};
    return clone;
}

Ref<SceneObject> ZPPoolManager::Spawn(
    const String& name, Vector3 position, Quaternion rotation, const Ref<Transform>& parent)
{
    return Spawn(PrefabCacheFirst(name), position, rotation, parent);
}

void ZPPoolManager::Despawn(const SceneObjectRef& clone, float delay)
{
    if (!clone)
        return;
    // The link is used up at once, even when `delay` puts off the despawning itself. Without a
    // valid link the pools are searched, which also finds instances that were spawned from a pool
    // directly.
    Ref<SceneObjectPool> pool = Unlink(clone);
    if (!pool)
        pool = SceneObjectPool::FindByClone(clone);
    if (pool)
        pool->Despawn(clone, delay);
    else
        Destroy(clone);
}

void ZPPoolManager::DespawnAll()
{
    for (const Ref<SceneObjectPool>& pool : PoolsNewestFirst()) {
        // Work on an earlier pool may have destroyed this one since the list was copied.
        if (pool)
            pool->DespawnAll();
    }
    ++_despawnAlls;
}

void ZPPoolManager::ReleaseGameObjectPool(const SceneObjectRef& clone)
{
    // An instance whose link has been used up or has lapsed releases nothing.
    if (const Ref<SceneObjectPool> pool = clone ? Unlink(clone) : nullptr)
        pool->ReleaseAll();
}

void ZPPoolManager::ReleaseGameObjectPool(const String& name)
{
    // Looks the pool up without `PoolOf`, so that releasing never creates one.
    if (const Ref<SceneObjectPool> pool = SceneObjectPool::FindByTemplate(PrefabCacheFirst(name)))
        pool->ReleaseAll();
}

void ZPPoolManager::ReleaseAllGameObjectPool()
{
    _links.clear();
    for (const Ref<SceneObjectPool>& pool : PoolsNewestFirst())
        pool->ReleaseAll();
}

Ref<SceneObjectPool> ZPPoolManager::PoolOf(const SceneObjectRef& prefab)
{
    if (Ref<SceneObjectPool> pool = SceneObjectPool::FindByTemplate(prefab))
        return pool;
    const Ref<SceneObject> owner = SceneObject::Create(prefab->Name() + " Pool");
    owner->GetTransform()->SetParent(_pool->GetTransform(), false);
    Ref<SceneObjectPool> pool = owner->AddComponent<SceneObjectPool>();
    pool->Template = prefab;
    return pool;
}

Ref<SceneObjectPool> ZPPoolManager::Unlink(const SceneObjectRef& clone)
{
    const auto found = _links.find(clone);
    if (found == _links.end())
        return nullptr;
    Link& link = found->second;
    // The flag is cleared even when the link has lapsed, because `exchange` runs before the
    // comparison. A second call for the same spawning therefore gives null.
    const bool isSpawned = std::exchange(link.IsSpawned, false) && link.DespawnAlls == _despawnAlls;
    return isSpawned ? link.Pool : nullptr;
}

} // namespace Zeph
