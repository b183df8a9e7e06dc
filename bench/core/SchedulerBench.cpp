/*
 * Times a frame while ten thousand timers wait with a delay of 1e9, far longer than the run, and
 * holds it to no allocations.
 */
#include "core/time/Scheduler.h"
#include "engine/host/Frame.h"
#include "support/Goals.h"

namespace Zeph {
namespace {

void FrameWithWaitingTimers(benchmark::State& state)
{
    for (int i = 0; i < 10'000; ++i)
        Scheduler::Instance()->CreateScheduler(1e9f);
    Bench::Measure(state, [] { Engine::Frame::Step(1.0 / 60); });
    Scheduler::Instance()->OnDestroy();
}

BENCHMARK(FrameWithWaitingTimers);

const bool goal = Bench::CounterGoal("FrameWithWaitingTimers", "allocations", 0);

} // namespace
} // namespace Zeph
