#include "boot/update/Downloader.h"

#include "base/Format.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/Util.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/web/WebRequest.h"

namespace Zeph {

using Engine::WebRequest;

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
        // A frame passes even for an instant answer, so the bar moves and no callback runs inside Download.
        do
            co_await Engine::NextFrame();
        while (!request.IsDone());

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
    if (request.NetworkError())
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
