#include "base/Directory.h"
#include "base/File.h"
#include "base/Json.h"
#include "boot/update/HotUpdateManager.h"
#include "core/helpers/Util.h"
#include "engine/host/Frame.h"
#include "support/EngineTest.h"
#include "support/Goals.h"
#include "support/StartedGame.h"
#include "support/TestContent.h"
#include "support/boot/PatchServer.h"
#include "support/boot/Process.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/AlertBox.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <random>
#include <thread>
#include <unistd.h>

namespace Zeph {
namespace {

using namespace Testing;
using namespace std::chrono_literals;

using Clock = std::chrono::steady_clock;

constexpr size_t FileSize = 2048;
constexpr const char* PatchFolder = "season";

/// A patch of `count` files of 2 KB on a loopback service that holds every answer back by `delay`.
class SeasonPatch {
public:
    SeasonPatch(int count, std::chrono::milliseconds delay)
    {
        std::mt19937 random(count);
        PatchServer::Files files;
        for (int i = 0; i < count; ++i) {
            std::string content(FileSize, ' ');
            for (char& byte : content)
                byte = static_cast<char>('a' + random() % 26);
            files.emplace_back(std::string(PatchFolder) + "/" + std::to_string(i) + ".zbundle", std::move(content));
        }
        _list = PatchServer::ListOf(files);
        files.emplace_back("_files.txt", _list);
        for (auto& [path, content] : files) {
            _paths.push_back("/patch/" + path);
            Server.On(_paths.back(), [delay, body = std::move(content)](const HttpRequest&) {
                std::this_thread::sleep_for(delay);
                return HttpResponse{.Body = body};
            });
        }
        // The list first, as the game asks for it.
        std::rotate(_paths.rbegin(), _paths.rbegin() + 1, _paths.rend());
    }

    P_UpdateData Answer() const
    {
        return {.type = UpdateType::HOT_UPDATE,
            .data = {.ver = "0.0.2", .url = Server.Url("/patch"), .md5 = Util::GetMD5Str(AsBytes(_list))}};
    }

    /// The list, then every file.
    const std::vector<std::string>& Paths() const { return _paths; }

    PatchServer Server;

private:
    std::string _list;
    std::vector<std::string> _paths;
};

const TempDir& DataDir()
{
    static const TempDir data;
    return data;
}

void SetTime(benchmark::State& state, Clock::duration time)
{
    state.SetIterationTime(std::chrono::duration<double>(time).count());
}

/// Where a plain client would start from: no patch and no list of one.
void RemovePatch()
{
    Directory::Delete(DataDir() / PatchFolder);
    Directory::Delete(DataDir() / "baseline");
    File::Delete(DataDir() / "_files.txt");
    File::Delete(DataDir() / "_files.journal");
}

size_t Collect(const char* data, size_t size, size_t count, std::string* body)
{
    body->append(data, size * count);
    return size * count;
}

/// What the network and the disk allow: one connection, each file written, synced and renamed into place.
void CurlBaseline(benchmark::State& state)
{
    const SeasonPatch patch(static_cast<int>(state.range(0)), std::chrono::milliseconds(state.range(1)));
    CURL* curl = curl_easy_init();
    std::string body;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        RemovePatch();
        Directory::Create(DataDir() / "baseline");
        const Clock::time_point begin = Clock::now();
        int index = 0;
        for (const std::string& path : patch.Paths()) {
            body.clear();
            curl_easy_setopt(curl, CURLOPT_URL, patch.Server.Url(path).c_str());
            if (curl_easy_perform(curl) != CURLE_OK)
                return state.SkipWithError("curl failed");
            const std::string target = DataDir() / ("baseline/" + std::to_string(index++));
            const std::string temporary = target + ".tmp";
            const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (file < 0 || write(file, body.data(), body.size()) != static_cast<ssize_t>(body.size()) ||
                fsync(file) != 0 || close(file) != 0 || rename(temporary.c_str(), target.c_str()) != 0)
                return state.SkipWithError("the file could not be written");
        }
        SetTime(state, Clock::now() - begin);
    }
    curl_easy_cleanup(curl);
}

/// The whole update as the game runs it, from asking for the list to the dialog that reports success. With a frame
/// rate, frames come at that rate as on a phone; without one, as fast as they can.
void HotUpdate(benchmark::State& state, int frameRate)
{
    static const bool started = Bench::StartGameIn(DataDir().Path());
    if (!started)
        return state.SkipWithError("The game did not start.");
    const SeasonPatch patch(static_cast<int>(state.range(0)), std::chrono::milliseconds(state.range(1)));
    const Clock::duration period = frameRate > 0 ? Clock::duration(1s) / frameRate : Clock::duration(0);
    for (auto _ : state) {
        RemovePatch();
        std::optional<std::optional<String>> outcome;
        Clock::time_point frame = Clock::now();
        const Clock::time_point begin = frame;
        HotUpdateManager::Instance().HotUpdate(
            patch.Answer(), [&](const std::optional<String>& error) { outcome = error; });
        while (OpenDialogs<AlertBox>().empty()) {
            if (Clock::now() - begin > 10min)
                return state.SkipWithError("The update did not end.");
            std::this_thread::sleep_until(frame + period);
            const Clock::time_point now = Clock::now();
            Engine::Frame::Step(frameRate > 0 ? std::chrono::duration<double>(now - frame).count() : FrameTime);
            frame = now;
        }
        SetTime(state, Clock::now() - begin);
        ClickPart(OpenDialogs<AlertBox>().at(0), "Box/Ok");
        if (!StepUntil([&] { return outcome.has_value(); }) || *outcome)
            return state.SkipWithError(outcome && *outcome ? outcome->value().ToUtf8().c_str() : "No outcome.");
    }
}

void Unthrottled(benchmark::State& state)
{
    HotUpdate(state, 0);
}

void At60Fps(benchmark::State& state)
{
    HotUpdate(state, 60);
}

// Syncs dominate the loopback patches and vary with whatever else writes to the disk, so they take the fastest of more
// repetitions.
BENCHMARK(CurlBaseline)->Args({1000, 0})->Args({3000, 0})->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(Unthrottled)->Args({1000, 0})->Args({3000, 0})->UseManualTime()->Iterations(1)->Repetitions(5);
BENCHMARK(CurlBaseline)->Args({300, 20})->UseManualTime()->Iterations(1);
BENCHMARK(At60Fps)->Args({300, 20})->UseManualTime()->Iterations(1);

const bool goals = Bench::RatioGoal("Unthrottled/1000/0", "CurlBaseline/1000/0", 1.5) &&
    Bench::RatioGoal("Unthrottled/3000/0", "CurlBaseline/3000/0", 1.5) &&
    Bench::RatioGoal("Unthrottled/3000/0", "Unthrottled/1000/0", 3.3) &&
    Bench::RatioGoal("At60Fps/300/20", "CurlBaseline/300/20", 1.2);

} // namespace
} // namespace Zeph
