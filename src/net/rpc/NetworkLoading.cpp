/*
 * Counts down the entries that Show appends and keeps the content visible while at least one has
 * run out. Update switches it on when the number of overdue entries grows, and Hide switches it
 * off once that number is zero.
 */
#include "net/rpc/NetworkLoading.h"

#include "engine/host/Time.h"

#include <algorithm>

namespace Zeph {
namespace {

Engine::Ref<NetworkLoading> instance;

} // namespace

Engine::Ref<NetworkLoading> NetworkLoading::Instance()
{
    return instance.Get();
}

void NetworkLoading::Hide(int socketIndex, int index)
{
    const auto found = std::find_if(_list.rbegin(), _list.rend(),
        [&](const TimeListItem& item) { return item.SocketIndex == socketIndex && item.Index == index; });
    if (found != _list.rend()) {
        _refCount -= found->IsOver ? 1 : 0;
        // A reverse iterator's base() lies one element further on, hence the step before it.
        _list.erase(std::next(found).base());
    }
    if (_refCount == 0)
        _content->SetActive(false);
}

void NetworkLoading::Awake()
{
    instance = this;
    _content->SetActive(false);
}

void NetworkLoading::Update()
{
    const int overBefore = _refCount;
    for (TimeListItem& item : _list) {
        if (!item.IsOver && (item.Time -= Engine::Time::DeltaTime()) <= 0) {
            item.IsOver = true;
            ++_refCount;
        }
    }
    if (_refCount > overBefore)
        _content->SetActive(true);
}

} // namespace Zeph
