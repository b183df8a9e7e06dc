#include "boot/update/Downloader.h"

#include "base/Format.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/Util.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Time.h"
#include "engine/web/WebRequest.h"

namespace Zeph {

using Engine::WebRequest;

namespace {

using Clock = std::chrono::steady_clock;

constexpr float MaxSilentSeconds = 30;
/// What a frame may spend on downloads at least. The next file starts as soon as the one before is stored, so that a
/// file costs what the network takes and not whole frames.
constexpr Clock::duration FrameBudget = std::chrono::milliseconds(4);
/// What is left to the rest of a frame when the budget takes the time that the frame loop would sleep through.
constexpr Clock::duration FrameReserve = std::chrono::milliseconds(6);
constexpr int DefaultFrameRate = 60;
/// An answer that has been on its way this long is not expected within a frame's budget, and the frame is not held
/// for it.
constexpr Clock::duration PromptAnswer = std::chrono::seconds(1);

/// Waiting for an answer until the frame loop would have slept anyway keeps the frame rate and catches the answers
/// that arrive late in a frame, which would otherwise cost a whole frame each.
Clock::duration BudgetOfFrame()
{
    const int rate = Engine::Application::TargetFrameRate();
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : DefaultFrameRate);
    return std::max(FrameBudget, period - FrameReserve);
}

} // namespace

void Downloader::Download(const DownloadCfg& cfg, const Action<DownloadResult>& onFinish)
{
    Download(std::vector{cfg}, [onFinish](int, const DownloadResult& result) {
        onFinish(result);
        return true;
    });
}

void Downloader::Download(std::vector<DownloadCfg> cfgs, const ListCallback& onOneFinish)
{
    int64_t sum = 0;
    for (const DownloadCfg& cfg : cfgs)
        sum += cfg.size;
    _total = std::max<int64_t>(sum, 1);
    Refresh();
    StartRoutine(Run(std::move(cfgs), onOneFinish));
}

void Downloader::Clear()
{
    _accepted = 0;
    _total = 1;
    Refresh();
}

Engine::Routine Downloader::Run(std::vector<DownloadCfg> jobs, ListCallback onOneFinish)
{
    if (jobs.empty())
        co_return;
    size_t index = 0;
    WebRequest request = WebRequest::Get(jobs[0].url);
    Clock::time_point startedAt = Clock::now();
    size_t received = 0;
    float silence = 0;
    while (true) {
        // At least a frame even for an instant answer, so the bar moves and no callback runs inside Download.
        co_await Engine::NextFrame();
        const Clock::time_point deadline = Clock::now() + BudgetOfFrame();
        if (!request.IsDone()) {
            // By the frames' durations, so that time spent in the background does not count.
            const bool hasMoved = std::exchange(received, request.DownloadedBytes()) != request.DownloadedBytes();
            silence = hasMoved ? 0 : silence + Engine::Time::UnscaledDeltaTime();
        }
        while (request.IsDone() || silence >= MaxSilentSeconds ||
            (Clock::now() - startedAt < PromptAnswer && request.WaitUntil(deadline))) {
            const DownloadResult result = Judge(request, jobs[index].md5);
            _accepted += std::ssize(result.Data);
            if (onOneFinish)
                onOneFinish(static_cast<int>(index), result);
            if (++index == jobs.size() || !GetSceneObject()->ActiveInHierarchy()) {
                Refresh();
                co_return;
            }
            request = WebRequest::Get(jobs[index].url);
            startedAt = Clock::now();
            received = 0;
            silence = 0;
            if (Clock::now() >= deadline)
                break;
        }
        Refresh();
    }
}

Downloader::DownloadResult Downloader::Judge(WebRequest& request, const String& md5)
{
    DownloadResult result{.Url = request.Url()};
    if (!request.IsDone())
        result.Error = "timeout";
    else if (request.NetworkError())
        result.Error = request.NetworkError();
    else if (request.ResponseCode() != 200)
        result.Error = request.Text();
    else if (Util::GetMD5Str(request.Data()) != md5)
        result.Error = "incomplete";
    else
        result.Data = request.TakeData();
    return result;
}

void Downloader::Refresh()
{
    Slider->SetNormalizedValue(static_cast<float>(_accepted) / static_cast<float>(_total));
    Text->SetText(Format("{0}B/{1}B", GLobal::NumFormat(_accepted), GLobal::NumFormat(_total)));
}

} // namespace Zeph
