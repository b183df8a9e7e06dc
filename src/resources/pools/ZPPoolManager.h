#pragma once

#include "base/StringMap.h"
#include "resources/pools/SceneObjectPool.h"

namespace Zeph {

/// Spawns and despawns instances of templates through one pool per template. The pools live under the object "ZPPool",
/// which survives scene changes. A missing template or instance is ignored. Main thread only.
class ZPPoolManager {
public:
    using SceneObjectRef = Engine::Ref<Engine::SceneObject>;

    static ZPPoolManager& Instance();

    /// The template of that name, which must exist.
    SceneObjectRef PrefabCacheFirst(const String& name);

    /// Fills the template's pool up to `size` instances.
    void Preload(const SceneObjectRef& prefab, int size);
    void Preload(const String& name, int size) { Preload(PrefabCacheFirst(name), size); }

    SceneObjectRef Spawn(const SceneObjectRef& prefab, Engine::Vector3 position = {0, 0, 0},
        Engine::Quaternion rotation = Engine::NoRotation, const Engine::Ref<Engine::Transform>& parent = nullptr);
    SceneObjectRef Spawn(const String& name, Engine::Vector3 position = {0, 0, 0},
        Engine::Quaternion rotation = Engine::NoRotation, const Engine::Ref<Engine::Transform>& parent = nullptr);

    /// Destroys an object that no pool knows.
    void Despawn(const SceneObjectRef& clone, float delay = 0);
    void DespawnAll();

    /// Destroys every instance of the pool that a spawned clone came from, or of the pool of a named template.
    void ReleaseGameObjectPool(const SceneObjectRef& clone);
    void ReleaseGameObjectPool(const String& name);
    void ReleaseAllGameObjectPool();

private:
    ZPPoolManager();

    Engine::Ref<SceneObjectPool> PoolOf(const SceneObjectRef& prefab);
    Engine::Ref<SceneObjectPool> Unlink(const SceneObjectRef& clone);

    SceneObjectRef _pool;
    StringMap<SceneObjectRef> _prefabCache;
    struct Link {
        Engine::Ref<SceneObjectPool> Pool;
        /// What `_despawnAlls` was when it was spawned: a later `DespawnAll` took it back.
        int64_t DespawnAlls = 0;
        bool IsSpawned = false;
    };

    /// The pool of each instance that has been spawned. A despawned one keeps its entry, so that spawning and
    /// despawning it again allocate nothing.
    std::unordered_map<SceneObjectRef, Link> _links;
    int64_t _despawnAlls = 0;
    size_t _linksAfterPruning = 0;
};

} // namespace Zeph
