/*
 * Lends out copies of a template and takes them back for reuse. A copy in _members is either on
 * loan, with a serial other than 0 and a place in the linked list from _oldest to _newest, or
 * stored, with serial 0 and a place in _despawned. Spawn takes a stored copy, else makes one if
 * there is room, else, with Recycle, takes back the oldest loan. Copies destroyed elsewhere still
 * count until they are pruned. Awake and OnDestroy keep the list of pools that the static searches
 * use.
 */
#include "resources/pools/SceneObjectPool.h"

#include "base/ScratchList.h"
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
    // Finds the pool of a stored copy as well as of one on loan.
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
    // Held includes copies on loan: with Preload 10, four on loan and none stored, six are made,
    // or fewer if Capacity is reached.
    while (Held() < Preload && HasRoom())
        Store(MakeInactiveCopy(), true);
}

Ref<SceneObject> SceneObjectPool::Spawn(Vector3 position, Quaternion rotation, const Ref<Transform>& parent)
{
    Ref<SceneObject> clone = TakeDespawned();
    if (!clone && HasRoom())
        clone = MakeInactiveCopy();
    if (!clone && Recycle && _oldest) {
        // HasRoom has just pruned destroyed copies, so the oldest loan is a live one. The
        // reference is copied because the original is a key in _members, which a handler run by
        // Despawn might erase.
        Despawn(Ref(*_oldest->Clone));
        clone = TakeDespawned();
    }
    if (!clone)
        return nullptr;

    const Ref<Transform> transform = clone->GetTransform();
    transform->SetParent(parent, false);
    // A reused copy may still have the scale of its last use.
    transform->SetLocalScale(Template->GetTransform()->LocalScale());
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    ForgetDestroyedOnGrowth();
    Lend(clone);
    // Activated last, so that handlers see the copy in place and already on loan, and may despawn
    // it.
    clone->SetActive(true);
    return clone;
}

void SceneObjectPool::Despawn(const Ref<SceneObject>& clone, float delay)
{
    Member* loan = FindLoan(clone);
    if (!clone || !loan)
        return;
    if (delay > 0) {
        StartRoutine(DespawnLater(clone, loan->Serial, delay));
        return;
    }
    // The loan ends before Store deactivates the copy, so a handler that despawns it again finds
    // no loan and does nothing.
    EndLoan(*loan);
    Store(clone, false);
}

void SceneObjectPool::DespawnAll()
{
    // A copy, since a handler that runs when an instance goes inactive may despawn or spawn others.
    ScratchList<Ref<SceneObject>> clones;
    ForEachLoanNewestFirst([&](const Ref<SceneObject>& clone) { clones.push_back(clone); });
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
    // The copy must leave the loan list or _despawned before its entry goes, since the list links
    // point into that entry.
    if (member->second.Serial != 0)
        EndLoan(member->second);
    else
        std::erase(_despawned, clone);
    _members.erase(member);
    Destroy(clone);
}

void SceneObjectPool::ReleaseAll()
{
    std::vector<Ref<SceneObject>> clones;
    ForEachLoanNewestFirst([&](const Ref<SceneObject>& clone) { clones.push_back(clone); });
    std::reverse(clones.begin(), clones.end());
    clones.insert(clones.end(), _despawned.begin(), _despawned.end());
    // All state is reset before anything is destroyed, so handlers meet an empty pool. _lastSerial
    // is kept, so a delayed despawn from before cannot match a new loan.
    _members.clear();
    _oldest = _newest = nullptr;
    _loans = 0;
    _despawned.clear();
    _heldAfterPruning = 0;
    for (const Ref<SceneObject>& clone : clones)
        Destroy(clone);
}

int SceneObjectPool::Spawned() const
{
    int live = 0;
    // Counted by walking the list, because _loans still includes destroyed copies.
    ForEachLoanNewestFirst([&](const Ref<SceneObject>& clone) { live += clone ? 1 : 0; });
    return live;
}

bool SceneObjectPool::HasRoom()
{
    // A Capacity of zero or less means no limit.
    if (Capacity <= 0 || Held() < Capacity)
        return true;
    // Destroyed instances count only until they are noticed, which is worth doing only when they would stand in the
    // way.
    ForgetDestroyed();
    return Held() < Capacity;
}

std::ptrdiff_t SceneObjectPool::Held() const
{
    return _loans + std::ssize(_despawned);
}

void SceneObjectPool::ForgetDestroyed()
{
    for (auto member = _members.begin(); member != _members.end();) {
        if (member->first) {
            ++member;
            continue;
        }
        if (member->second.Serial != 0)
            EndLoan(member->second);
        member = _members.erase(member);
    }
    std::erase_if(_despawned, [](const Ref<SceneObject>& clone) { return !clone; });
    _heldAfterPruning = Held();
}

void SceneObjectPool::ForgetDestroyedOnGrowth()
{
    // Whenever the pool has doubled, so that instances which are destroyed instead of despawned do not pile up, at a
    // constant cost per spawn.
    constexpr std::ptrdiff_t smallest = 16;
    // After a pruning that left 20, the next comes at 40; after one that left 5, at 32, because
    // the base is at least 16.
    if (Held() >= 2 * std::max(_heldAfterPruning, smallest))
        ForgetDestroyed();
}

SceneObjectPool::Member* SceneObjectPool::FindLoan(const Ref<SceneObject>& clone)
{
    const auto found = _members.find(clone);
    return found == _members.end() || found->second.Serial == 0 ? nullptr : &found->second;
}

void SceneObjectPool::Lend(const Ref<SceneObject>& clone)
{
    // A reused copy already has its entry, while a fresh one gets it here. Clone and the list
    // links point into _members, so its entries must keep their addresses as it grows.
    auto& [key, loan] = *_members.try_emplace(clone).first;
    if (loan.Serial != 0)
        EndLoan(loan);
    loan = {.Clone = &key, .Serial = ++_lastSerial, .Older = _newest};
    (_newest ? _newest->Newer : _oldest) = &loan;
    _newest = &loan;
    ++_loans;
}

// Joins the two neighbours; where one is missing, _oldest or _newest moves instead. With loans A,
// B, C, ending A makes B the oldest. The entry stays in _members for the caller to store or erase.
void SceneObjectPool::EndLoan(Member& loan)
{
    (loan.Older ? loan.Older->Newer : _oldest) = loan.Newer;
    (loan.Newer ? loan.Newer->Older : _newest) = loan.Older;
    loan.Older = loan.Newer = nullptr;
    loan.Serial = 0;
    --_loans;
}

// The visitor must not end loans, since the next step reads the link of the loan just visited.
// DespawnAll therefore collects first.
template <class Visit>
void SceneObjectPool::ForEachLoanNewestFirst(Visit&& visit) const
{
    for (const Member* loan = _newest; loan; loan = loan->Older)
        visit(*loan->Clone);
}

Ref<SceneObject> SceneObjectPool::TakeDespawned()
{
    Ref<SceneObject> clone;
    // Takes the copy stored last. The pop also runs after a live one is found, so it leaves the
    // list, while destroyed ones are skipped and lose their entry.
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

void SceneObjectPool::Store(const Ref<SceneObject>& clone, bool isNew)
{
    clone->SetActive(false);
    // Tested only now because a handler may destroy the copy as it goes inactive.
    if (!clone)
        return;
    clone->GetTransform()->SetParent(GetTransform(), false);
    _despawned.push_back(clone);
    if (isNew)
        _members.try_emplace(clone);
}

Routine SceneObjectPool::DespawnLater(Ref<SceneObject> clone, int64_t serial, float delay)
{
    co_await Seconds(delay);
    // The loan is looked up again after the wait, as it may have ended. If the copy had serial 7,
    // came back early and went out again as 8, the old routine leaves it alone.
    if (const Member* loan = FindLoan(clone); loan && loan->Serial == serial)
        Despawn(clone);
}

} // namespace Zeph
