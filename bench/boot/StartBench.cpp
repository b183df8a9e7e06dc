#include "base/Json.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "engine/assets/Assets.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/reflect/Registry.h"
#include "platform/PlatformSdk.h"
#include "scripthost/loaders/DllLoader.h"
#include "support/EngineTest.h"
#include "support/Goals.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"
#include "support/boot/PatchServer.h"
#include "support/boot/Process.h"

namespace Zeph {
namespace {

using namespace Testing;

/// Times the program until it says that it has started, and gives its peak memory by then.
double TimeStart(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments)
{
    double peak = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        Process process(program, arguments);
        if (!process.WaitForOutput("started")) {
            state.SkipWithError(process.Output().c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        peak = process.PeakMebibytes();
    }
    return peak;
}

double barePeak = 0;

void BareStart(benchmark::State& state)
{
    barePeak = TimeStart(state, "zeph-bare", {});
    state.counters["MiB"] = barePeak;
}

/// The long step takes the clock through the splash screens in the fewest frames that it allows.
void ClientStart(benchmark::State& state)
{
    const PatchServer server;
    const TempDir data;
    const double peak = TimeStart(state, "zeph-client",
        {"--headless", "--fixed-step", "10", "--server", server.Url(), "--data", data.Path(), "--scripts",
            GameAssembly("Shipped")});
    state.counters["extraMiB"] = peak - barePeak;
}

bool StartGame()
{
    static const TempDir data;
    const PatchServer server;
    const LogCapture log;
    Engine::Registry::Global().Include(RegisterAllBindings);
    Engine::Application::SetReadOnlyPath(PackedContentDir());
    Engine::Application::SetWritablePath(data.Path());
    Engine::Screen::SetSize(750, 1334);
    Settings::Override({{"servers", {{"development", server.Url()}}}});
    PlatformSdk::SetPlatformType(PlatformType::Local);
    DllLoader::UseFile(GameAssembly("Shipped"));
    Engine::Assets::LoadScene("Start");
    return StepUntil([&] { return testing::Value(log.Messages(), testing::Contains("game: late update")); });
}

void IdleFrame(benchmark::State& state)
{
    static const bool started = StartGame();
    if (!started)
        return state.SkipWithError("The game did not start.");
    Bench::Measure(state, [] { StepFrames(); });
}

BENCHMARK(BareStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ClientStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrame);

const bool goals = Bench::RatioGoal("ClientStart", "BareStart", 2) &&
    Bench::CounterGoal("ClientStart", "extraMiB", 64) && Bench::CounterGoal("IdleFrame", "allocations", 0);

} // namespace
} // namespace Zeph
