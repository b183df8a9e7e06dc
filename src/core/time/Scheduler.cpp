/*
 * Drives each timer with its own coroutine and keeps the running ones in a map by name.
 * CreateScheduler starts Run, which waits, calls the update callback and at the end passes its
 * timer to StopScheduler. That goes on to Stop, which callers may also use directly and which
 * frees the name and runs the end callback. Instance and Awake share one current scheduler, and
 * OnDestroy clears it.
 */
#include "core/time/Scheduler.h"

#include "base/Format.h"
#include "engine/host/Log.h"

namespace Zeph {

using namespace Engine;

namespace {

Ref<Scheduler> current;

bool RunsWithoutThrowing(const SchedulerData& timer)
{
    try {
        timer.UpdateCallback();
        return true;
    } catch (const std::exception& exception) {
        // It ends the timer and nothing more, but the game's programmer must learn of it.
        Log::Error(exception);
        return false;
    }
}

} // namespace

Ref<Scheduler> Scheduler::Instance()
{
    if (!current) {
        const Ref<SceneObject> main = SceneObject::Find("Main");
        current = (main ? main : SceneObject::Create("Main"))->AddComponent<Scheduler>();
    }
    return current;
}

void Scheduler::Awake()
{
    // The first to wake stays current; a later one does not take its place.
    if (!current)
        current = this;
}

std::shared_ptr<SchedulerData> Scheduler::CreateScheduler(float startInterval, int runCount, float timeInterval,
    SchedulerCallback updateCallback, SchedulerCallback endCallback)
{
    auto timer = std::make_shared<SchedulerData>(
        startInterval, runCount, timeInterval, TakeName(), std::move(updateCallback), std::move(endCallback));
    timer->_handle = StartRoutine(Run(timer));
    _schedulers[timer->_key] = timer;
    return timer;
}

bool Scheduler::Stop(const String& name)
{
    const auto found = _schedulers.find(name);
    if (found == _schedulers.end())
        return false;
    // Erasing drops the map's reference, and the timer is still needed below.
    const std::shared_ptr<SchedulerData> timer = found->second;
    _schedulers.erase(found);
    // Names are reused in the order they were freed: after stopping "1" and then "0", the next two
    // timers get "1" and "0".
    _freedNames.push_back(timer->_key);
    timer->_handle.Stop();
    // Taken out of the timer before the call, so it cannot run twice, even if the callback tries
    // to stop this timer again.
    if (const SchedulerCallback endCallback = std::exchange(timer->_endCallback, nullptr))
        endCallback();
    return true;
}

void Scheduler::StopScheduler(std::shared_ptr<SchedulerData>& scheduler)
{
    const std::shared_ptr<SchedulerData> timer = std::exchange(scheduler, nullptr);
    if (!timer)
        return;
    // The name of a timer that has ended may belong to a newer one by now.
    const auto found = _schedulers.find(timer->_key);
    if (found != _schedulers.end() && found->second == timer)
        Stop(timer->_key);
}

void Scheduler::OnDestroy()
{
    for (const auto& [name, timer] : std::exchange(_schedulers, {}))
        timer->_handle.Stop();
    _freedNames.clear();
    _nextName = 0;
    if (current.Get() == this)
        current = nullptr;
}

String Scheduler::TakeName()
{
    if (_freedNames.empty())
        return Zeph::ToString(_nextName++);
    String name = std::move(_freedNames.front());
    _freedNames.pop_front();
    return name;
}

Routine Scheduler::Run(std::shared_ptr<SchedulerData> timer)
{
    co_await Seconds(timer->_startInterval);
    for (int64_t runs = 0;;) {
        co_await NextFrame();
        // Tested before the pause, so a timer that has had all its runs ends even while paused.
        if (timer->_runCount > 0 && runs >= timer->_runCount)
            break;
        // A paused timer looks again each frame, without waiting the interval or counting a run.
        if (timer->_isPause)
            continue;
        if (!RunsWithoutThrowing(*timer))
            break;
        ++runs;
        co_await Seconds(timer->_timeInterval);
    }
    // Reached after the last run and after a throwing callback alike; the end callback runs in
    // both cases unless the timer was already stopped.
    StopScheduler(timer);
}

} // namespace Zeph
