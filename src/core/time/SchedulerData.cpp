/*
 * Stores a timer's settings, callbacks and pause flag, which the Scheduler's routine reads as it
 * runs.
 */
#include "core/time/SchedulerData.h"

namespace Zeph {

SchedulerData::SchedulerData(float startInterval, int runCount, float timeInterval, String key,
    SchedulerCallback updateCallback, SchedulerCallback endCallback)
    : _startInterval(startInterval), _runCount(runCount), _timeInterval(timeInterval), _key(std::move(key)),
      _updateCallback(std::move(updateCallback)), _endCallback(std::move(endCallback))
{
}

void SchedulerData::ContinueScheduler()
{
    // Cleared first, so a callback that pauses the timer again has the last word.
    _isPause = false;
    UpdateCallback();
}

void SchedulerData::UpdateCallback() const
{
    if (_updateCallback)
        _updateCallback();
}

} // namespace Zeph
