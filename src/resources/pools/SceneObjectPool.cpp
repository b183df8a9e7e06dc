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
    return FindPool([&](const auto& pool) { return pool->_members.contains(clone); });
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
    while (Held() < Preload && HasRoom())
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
    ForgetDestroyedOnGrowth();
    _spawned.push_back({clone, ++_lastSerial});
    _members.insert_or_assign(clone, std::prev(_spawned.end()));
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
    EndLoan(loan);
    Store(clone);
}

void SceneObjectPool::DespawnAll()
{
    // A copy, since a handler that runs when an instance goes inactive may despawn or spawn others.
    std::vector<Ref<SceneObject>> clones;
    clones.reserve(_spawned.size());
    for (auto loan = _spawned.rbegin(); loan != _spawned.rend(); ++loan)
        clones.push_back(loan->Clone);
    for (const Ref<SceneObject>& clone : clones)
        Despawn(clone);
}

void SceneObjectPool::Release(const Ref<SceneObject>& clone)
{
    if (!clone)
        return;
    const auto member = _members.find(clone);
    if (member == _members.end())
        return;
    if (member->second != _spawned.end())
        _spawned.erase(member->second);
    else
        std::erase(_despawned, clone);
    _members.erase(member);
    Destroy(clone);
}

void SceneObjectPool::ReleaseAll()
{
    _members.clear();
    _heldAfterPruning = 0;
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
    if (Capacity <= 0 || Held() < Capacity)
        return true;
    // Destroyed instances count only until they are noticed, which is worth doing only when they would stand in the
    // way.
    ForgetDestroyed();
    return Held() < Capacity;
}

std::ptrdiff_t SceneObjectPool::Held() const
{
    return std::ssize(_spawned) + std::ssize(_despawned);
}

void SceneObjectPool::ForgetDestroyed()
{
    std::erase_if(_members, [](const auto& member) { return !member.first; });
    std::erase_if(_spawned, [](const Loan& loan) { return !loan.Clone; });
    std::erase_if(_despawned, [](const Ref<SceneObject>& clone) { return !clone; });
    _heldAfterPruning = Held();
}

void SceneObjectPool::ForgetDestroyedOnGrowth()
{
    // Whenever the lists have doubled, so that instances which are destroyed instead of despawned do not pile up, at a
    // constant cost per spawn.
    constexpr std::ptrdiff_t smallest = 16;
    if (Held() >= 2 * std::max(_heldAfterPruning, smallest))
        ForgetDestroyed();
}

SceneObjectPool::Loans::iterator SceneObjectPool::FindLoan(const Ref<SceneObject>& clone)
{
    const auto found = _members.find(clone);
    return found == _members.end() ? _spawned.end() : found->second;
}

void SceneObjectPool::EndLoan(Loans::iterator loan)
{
    _members.find(loan->Clone)->second = _spawned.end();
    _spawned.erase(loan);
}

Ref<SceneObject> SceneObjectPool::TakeDespawned()
{
    Ref<SceneObject> clone;
    for (; !clone && !_despawned.empty(); _despawned.pop_back()) {
        clone = _despawned.back();
        if (!clone)
            _members.erase(clone);
    }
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
    _members.try_emplace(clone, _spawned.end());
}

Routine SceneObjectPool::DespawnLater(Loan loan, float delay)
{
    co_await Seconds(delay);
    const auto current = FindLoan(loan.Clone);
    if (current != _spawned.end() && current->Serial == loan.Serial)
        Despawn(loan.Clone);
}

} // namespace Zeph
