#pragma once

#include "base/StringMap.h"
#include "core/time/SchedulerData.h"
#include "engine/object/Component.h"

#include <deque>

namespace Zeph {

/// Runs timers in scaled game time. They are named by numbers, and a stopped timer's name is used again. Main thread
/// only.
class Scheduler : public Engine::Component {
public:
    /// Made on first use, on the scene object "Main".
    static Engine::Ref<Scheduler> Instance();

    /// The first run comes `startInterval` and one frame from now, each later one `timeInterval` and one frame after
    /// the one before, and the end as long after the last. A `runCount` of 0 or less runs until stopped. An update
    /// callback that throws ends its timer, and its exception goes to the log as an error, no further.
    std::shared_ptr<SchedulerData> CreateScheduler(float startInterval = 0, int runCount = 1, float timeInterval = 0,
        SchedulerCallback updateCallback = nullptr, SchedulerCallback endCallback = nullptr);

    /// Stops the timer that has this name now and runs its end callback. False when there is none.
    bool Stop(const String& name);
    /// Stops this very timer, if it is still running, and clears the reference.
    void StopScheduler(std::shared_ptr<SchedulerData>& scheduler);

    /// Drops every timer without its end callback.
    void OnDestroy() override;

protected:
    void Awake() override;

private:
    String TakeName();
    Engine::Routine Run(std::shared_ptr<SchedulerData> timer);

    StringMap<std::shared_ptr<SchedulerData>> _schedulers;
    /// Oldest first.
    std::deque<String> _freedNames;
    int64_t _nextName = 0;
};

} // namespace Zeph
