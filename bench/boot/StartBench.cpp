#include "base/Json.h"
#include "support/EngineTest.h"
#include "support/Goals.h"
#include "support/StartedGame.h"
#include "support/TestContent.h"
#include "support/boot/PatchServer.h"
#include "support/boot/Process.h"

namespace Zeph {
namespace {

using namespace Testing;

using Clock = std::chrono::steady_clock;

/// The memory that the baseline needs, measured once, since repetitions may come in any order.
double BarePeak()
{
    static const double peak = [] {
        Process bare("zeph-bare", {});
        return bare.WaitForOutput("started") ? bare.PeakMebibytes() : 0;
    }();
    return peak;
}

void SetTime(benchmark::State& state, Clock::duration time)
{
    state.SetIterationTime(std::chrono::duration<double>(time).count());
}

void BareStart(benchmark::State& state)
{
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        Process bare("zeph-bare", {});
        if (!bare.WaitForOutput("started"))
            return state.SkipWithError(bare.Output().c_str());
        SetTime(state, Clock::now() - begin);
    }
}

/// Leaves the splash screens out by adding two stretches of one run: from the launch to the first frame, and from the
/// version check to the entry method. Like the baseline, it ends while the program runs, so neither counts an exit.
void ClientStart(benchmark::State& state)
{
    std::atomic<Clock::time_point> asked;
    PatchServer server;
    server.On(PatchServer::UpdatePage, [&](const HttpRequest&) {
        asked = Clock::now();
        return HttpResponse{.Body = "{}"};
    });
    // Only the first start is one after an install, as on a phone.
    const TempDir data;
    for (auto _ : state) {
        const Clock::time_point begin = Clock::now();
        Process client("zeph-client",
            {"--headless", "--fixed-step", "1", "--frames", "10000", "--server", server.Url(), "--data", data.Path(),
                "--scripts", GameAssembly("Shipped")});
        if (!client.WaitForOutput("Drew the first frame"))
            return state.SkipWithError(client.Output().c_str());
        const Clock::duration toFirstFrame = Clock::now() - begin;
        if (!client.WaitForOutput("started"))
            return state.SkipWithError(client.Output().c_str());
        SetTime(state, toFirstFrame + (Clock::now() - asked.load()));
        state.counters["extraMiB"] = client.PeakMebibytes() - BarePeak();
    }
}

void IdleFrame(benchmark::State& state)
{
    static const TempDir data;
    static const bool started = Bench::StartGameIn(data.Path());
    if (!started)
        return state.SkipWithError("The game did not start.");
    Bench::Measure(state, [] { StepFrames(); });
}

BENCHMARK(BareStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClientStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame);

const bool goals = Bench::RatioGoal("ClientStart", "BareStart", 1.5) &&
    Bench::CounterGoal("ClientStart", "extraMiB", 64) && Bench::CounterGoal("IdleFrame", "allocations", 0);

} // namespace
} // namespace Zeph
