#include "resources/pools/SceneObjectPool.h"

#include "engine/object/Instantiate.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

namespace {

std::vector<Ref<SceneObjectPool>> pools;

template <class Predicate>
Ref<SceneObjectPool> FindPool(Predicate predicate)
{
    const auto found = std::find_if(pools.begin(), pools.end(), predicate);
    return found == pools.end() ? nullptr : *found;
}

} // namespace

const std::vector<Ref<SceneObjectPool>>& SceneObjectPool::Instances()
{
    return pools;
}

Ref<SceneObjectPool> SceneObjectPool::FindByTemplate(const Ref<SceneObject>& prefab)
{
    return FindPool([&](const auto& pool) { return pool->Template == prefab; });
}

Ref<SceneObjectPool> SceneObjectPool::FindByClone(const Ref<SceneObject>& clone)
{
    return FindPool([&](const auto& pool) {
        return pool->FindLoan(clone) != pool->_spawned.end() ||
            std::count(pool->_despawned.begin(), pool->_despawned.end(), clone) > 0;
    });
}

void SceneObjectPool::Awake()
{
    pools.emplace_back(this);
}

void SceneObjectPool::OnDestroy()
{
    std::erase_if(pools, [this](const auto& pool) { return pool.Get() == this; });
}

void SceneObjectPool::PreloadAll()
{
    ForgetDestroyed();
    while (std::ssize(_spawned) + std::ssize(_despawned) < Preload && HasRoom())
        Store(MakeInactiveCopy());
}

Ref<SceneObject> SceneObjectPool::Spawn(Vector3 position, Quaternion rotation, const Ref<Transform>& parent)
{
    Ref<SceneObject> clone = TakeDespawned();
    if (!clone && HasRoom())
        clone = MakeInactiveCopy();
    if (!clone && Recycle && !_spawned.empty()) {
        Despawn(Ref(_spawned.front().Clone));
        clone = TakeDespawned();
    }
    if (!clone)
        return nullptr;

    const Ref<Transform> transform = clone->GetTransform();
    transform->SetParent(parent, false);
    transform->SetLocalScale(Template->GetTransform()->LocalScale());
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    // Before the list grows, so that instances which are destroyed instead of despawned do not pile up.
    if (_spawned.size() == _spawned.capacity())
        ForgetDestroyed();
    _spawned.push_back({clone, ++_lastSerial});
    clone->SetActive(true);
    return clone;
}

void SceneObjectPool::Despawn(const Ref<SceneObject>& clone, float delay)
{
    const auto loan = FindLoan(clone);
    if (!clone || loan == _spawned.end())
        return;
    if (delay > 0) {
        StartRoutine(DespawnLater(*loan, delay));
        return;
    }
    _spawned.erase(loan);
    Store(clone);
}

void SceneObjectPool::DespawnAll()
{
    for (const Loan& loan : std::vector(_spawned.rbegin(), _spawned.rend()))
        Despawn(loan.Clone);
}

void SceneObjectPool::Release(const Ref<SceneObject>& clone)
{
    if (clone &&
        std::erase_if(_spawned, [&](const Loan& loan) { return loan.Clone == clone; }) + std::erase(_despawned, clone) >
            0)
        Destroy(clone);
}

void SceneObjectPool::ReleaseAll()
{
    for (const Loan& loan : std::exchange(_spawned, {}))
        Destroy(loan.Clone);
    for (const Ref<SceneObject>& clone : std::exchange(_despawned, {}))
        Destroy(clone);
}

int SceneObjectPool::Spawned() const
{
    return static_cast<int>(
        std::count_if(_spawned.begin(), _spawned.end(), [](const Loan& loan) { return !!loan.Clone; }));
}

bool SceneObjectPool::HasRoom()
{
    if (Capacity <= 0)
        return true;
    ForgetDestroyed();
    return std::ssize(_spawned) + std::ssize(_despawned) < Capacity;
}

void SceneObjectPool::ForgetDestroyed()
{
    std::erase_if(_spawned, [](const Loan& loan) { return !loan.Clone; });
    std::erase_if(_despawned, [](const Ref<SceneObject>& clone) { return !clone; });
}

std::vector<SceneObjectPool::Loan>::iterator SceneObjectPool::FindLoan(const Ref<SceneObject>& clone)
{
    return std::find_if(_spawned.begin(), _spawned.end(), [&](const Loan& loan) { return loan.Clone == clone; });
}

Ref<SceneObject> SceneObjectPool::TakeDespawned()
{
    Ref<SceneObject> clone;
    for (; !clone && !_despawned.empty(); _despawned.pop_back())
        clone = _despawned.back();
    return clone;
}

Ref<SceneObject> SceneObjectPool::MakeInactiveCopy() const
{
    Ref<SceneObject> clone = CopyAsTemplate(Template);
    clone->SetActive(false);
    return clone;
}

void SceneObjectPool::Store(const Ref<SceneObject>& clone)
{
    clone->SetActive(false);
    if (!clone)
        return;
    clone->GetTransform()->SetParent(GetTransform(), false);
    _despawned.push_back(clone);
}

Routine SceneObjectPool::DespawnLater(Loan loan, float delay)
{
    co_await Seconds(delay);
    const auto current = FindLoan(loan.Clone);
    if (current != _spawned.end() && current->Serial == loan.Serial)
        Despawn(loan.Clone);
}

} // namespace Zeph
