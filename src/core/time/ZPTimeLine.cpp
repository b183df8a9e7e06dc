#include "core/time/ZPTimeLine.h"

#include "engine/host/Time.h"

#include <algorithm>

namespace Zeph {

const ZPTimeLineArg* ZPTimeLine::Get(int index) const
{
    return static_cast<size_t>(index) < _list.size() ? &_list[index] : nullptr;
}

void ZPTimeLine::Add(ZPTimeLineArg arg)
{
    // After the points of the same time, so that points that tie fire in the order they were added.
    const auto later =
        std::find_if(_list.begin(), _list.end(), [&](const auto& point) { return point.CompareTo(arg) > 0; });
    _list.insert(later, std::move(arg));
}

void ZPTimeLine::Clear()
{
    *this = {};
}

void ZPTimeLine::Start()
{
    _currentTime = 0;
    _currentIndex = 0;
    _finish = _list.empty();
}

void ZPTimeLine::Update()
{
    if (_finish)
        return;
    // The index moves first, so that a callback that throws, clears or restarts leaves the timeline sound.
    while (_currentIndex < _list.size() && _list[_currentIndex].Time <= _currentTime)
        _list[_currentIndex++].Callback();
    _finish = _currentIndex >= _list.size();
    _currentTime += Engine::Time::DeltaTime();
}

} // namespace Zeph
