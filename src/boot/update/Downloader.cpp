#include "boot/update/Downloader.h"

#include "base/Format.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/Util.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Time.h"
#include "engine/web/WebRequest.h"

namespace Zeph {

using Engine::WebRequest;

namespace {

constexpr float MaxSilentSeconds = 30;

/// Takes a frame even for an instant answer, so the bar moves and no callback runs inside Download.
Engine::Routine UntilDoneOrSilent(WebRequest* request)
{
    size_t received = 0;
    float silence = 0;
    do {
        co_await Engine::NextFrame();
        if (request->IsDone())
            co_return;
        // By the frames' durations, so that time spent in the background does not count.
        const bool hasMoved = std::exchange(received, request->DownloadedBytes()) != request->DownloadedBytes();
        silence = hasMoved ? 0 : silence + Engine::Time::UnscaledDeltaTime();
    } while (silence < MaxSilentSeconds);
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
    for (int index = 0; index < std::ssize(jobs); ++index) {
        WebRequest request = WebRequest::Get(jobs[index].url);
        co_await UntilDoneOrSilent(&request);
        const DownloadResult result = Judge(request, jobs[index].md5);
        _accepted += std::ssize(result.Data);
        Refresh();
        if (onOneFinish)
            onOneFinish(index, result);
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
