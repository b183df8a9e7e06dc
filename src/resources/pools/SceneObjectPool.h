#pragma once

#include "engine/object/Transform.h"

namespace Zeph {

/// Keeps the instances of one template for reuse; a despawned one waits, inactive, under the pool's own object. An
/// instance that has been destroyed, by whatever means, is forgotten. Main thread only.
class SceneObjectPool : public Engine::Component {
public:
    /// Every pool in existence, oldest first.
    static const std::vector<Engine::Ref<SceneObjectPool>>& Instances();
    /// Both give null when there is none.
    static Engine::Ref<SceneObjectPool> FindByTemplate(const Engine::Ref<Engine::SceneObject>& prefab);
    static Engine::Ref<SceneObjectPool> FindByClone(const Engine::Ref<Engine::SceneObject>& clone);

    /// Makes despawned instances until the pool has `Preload` in all.
    void PreloadAll();
    /// The position and rotation are in the world. Null when the pool is at its capacity and does not recycle.
    Engine::Ref<Engine::SceneObject> Spawn(
        Engine::Vector3 position, Engine::Quaternion rotation, const Engine::Ref<Engine::Transform>& parent);
    /// Ignores an object that is not spawned from this pool. A wait, in game time, lapses when the instance is
    /// despawned by other means first.
    void Despawn(const Engine::Ref<Engine::SceneObject>& clone, float delay = 0);
    void DespawnAll();

    /// Destroy instances for good, spawned and despawned alike.
    void Release(const Engine::Ref<Engine::SceneObject>& clone);
    void ReleaseAll();

    int Spawned() const;

    Engine::Ref<Engine::SceneObject> Template;
    int Preload = 0;
    /// The most instances that may exist; 0 for no limit.
    int Capacity = 0;
    /// Whether a pool at its capacity takes back its oldest spawned instance.
    bool Recycle = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Loan {
        Engine::Ref<Engine::SceneObject> Clone;
        /// Tells one spawning of an instance from the next.
        int64_t Serial;
    };

    bool HasRoom();
    void ForgetDestroyed();
    std::vector<Loan>::iterator FindLoan(const Engine::Ref<Engine::SceneObject>& clone);
    Engine::Ref<Engine::SceneObject> TakeDespawned();
    Engine::Ref<Engine::SceneObject> MakeInactiveCopy() const;
    void Store(const Engine::Ref<Engine::SceneObject>& clone);
    Engine::Routine DespawnLater(Loan loan, float delay);

    /// Oldest first.
    std::vector<Loan> _spawned;
    std::vector<Engine::Ref<Engine::SceneObject>> _despawned;
    int64_t _lastSerial = 0;
};

} // namespace Zeph
