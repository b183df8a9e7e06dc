#pragma once

#include "engine/object/Transform.h"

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
    /// An instance that the pool holds. The loans are threaded through these, oldest first, so that spawning and
    /// despawning allocate nothing and cost the same in a pool of ten thousand map markers as in one of ten.
    struct Member {
        /// The key of this member.
        const Engine::Ref<Engine::SceneObject>* Clone = nullptr;
        /// Tells one spawning of an instance from the next; 0 while the instance waits in the pool.
        int64_t Serial = 0;
        Member* Older = nullptr;
        Member* Newer = nullptr;
    };

    bool HasRoom();
    std::ptrdiff_t Held() const;
    void ForgetDestroyed();
    void ForgetDestroyedOnGrowth();
    /// Null unless the instance is spawned from this pool.
    Member* FindLoan(const Engine::Ref<Engine::SceneObject>& clone);
    void Lend(const Engine::Ref<Engine::SceneObject>& clone);
    void EndLoan(Member& loan);
    template <class Visit>
    void ForEachLoanNewestFirst(Visit&& visit) const;
    Engine::Ref<Engine::SceneObject> TakeDespawned();
    Engine::Ref<Engine::SceneObject> MakeInactiveCopy() const;
    /// A clone that is not new is a member already.
    void Store(const Engine::Ref<Engine::SceneObject>& clone, bool isNew);
    Engine::Routine DespawnLater(Engine::Ref<Engine::SceneObject> clone, int64_t serial, float delay);

    std::unordered_map<Engine::Ref<Engine::SceneObject>, Member> _members;
    Member* _oldest = nullptr;
    Member* _newest = nullptr;
    std::ptrdiff_t _loans = 0;
    /// Taken from the back, which is also the last child of the pool's object, so that taking one moves no sibling.
    std::vector<Engine::Ref<Engine::SceneObject>> _despawned;
    /// What the pool held when destroyed instances were last dropped.
    std::ptrdiff_t _heldAfterPruning = 0;
    int64_t _lastSerial = 0;
};

} // namespace Zeph
