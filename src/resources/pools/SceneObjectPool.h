#pragma once

#include "engine/object/Transform.h"

#include <list>
#include <unordered_map>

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

    using Loans = std::list<Loan>;

    bool HasRoom();
    std::ptrdiff_t Held() const;
    void ForgetDestroyed();
    void ForgetDestroyedOnGrowth();
    Loans::iterator FindLoan(const Engine::Ref<Engine::SceneObject>& clone);
    void EndLoan(Loans::iterator loan);
    Engine::Ref<Engine::SceneObject> TakeDespawned();
    Engine::Ref<Engine::SceneObject> MakeInactiveCopy() const;
    void Store(const Engine::Ref<Engine::SceneObject>& clone);
    Engine::Routine DespawnLater(Loan loan, float delay);

    /// Oldest first, and indexed, so that a despawn costs the same in a pool of ten thousand map markers as in one of
    /// ten.
    Loans _spawned;
    /// Every instance held, with its loan, or the end of `_spawned` while it waits.
    std::unordered_map<Engine::Ref<Engine::SceneObject>, Loans::iterator> _members;
    /// Taken from the back, which is also the last child of the pool's object, so that taking one moves no sibling.
    std::vector<Engine::Ref<Engine::SceneObject>> _despawned;
    /// What the lists held when destroyed instances were last dropped.
    std::ptrdiff_t _heldAfterPruning = 0;
    int64_t _lastSerial = 0;
};

} // namespace Zeph
