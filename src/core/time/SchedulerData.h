#pragma once

#include "base/Delegate.h"
#include "base/String.h"
#include "engine/object/Routine.h"

namespace Zeph {

using SchedulerCallback = Delegate<void(), struct SchedulerCallbackName>;

/// One timer of the Scheduler. Main thread only.
class SchedulerData {
public:
    explicit SchedulerData(float startInterval = 0, int runCount = 1, float timeInterval = 0, String key = {},
        SchedulerCallback updateCallback = nullptr, SchedulerCallback endCallback = nullptr);

    /// A wait that is under way goes on; the next run is held back.
    void PauseScheduler() { _isPause = true; }
    /// Also runs the update callback at once, which does not count as one of the runs.
    void ContinueScheduler();
    void UpdateCallback() const;

    const String& GetSchedulerDataKey() const { return _key; }
    const SchedulerCallback& GetEndCallBack() const { return _endCallback; }
    void ClearEndCallBack() { _endCallback = nullptr; }

private:
    friend class Scheduler;

    float _startInterval;
    int _runCount;
    float _timeInterval;
    String _key;
    SchedulerCallback _updateCallback;
    SchedulerCallback _endCallback;
    bool _isPause = false;
    Engine::RoutineHandle _handle;
};

} // namespace Zeph
