#pragma once

#include "base/Bytes.h"
#include "boot/update/HotfixMetaInfo.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {
class Slider;
class Text;
class WebRequest;
} // namespace Zeph::Engine

namespace Zeph {

/// One file to download. The downloader itself reads neither `path` nor `hotFix`.
struct DownloadCfg {
    /// Only for showing progress.
    int size = 0;
    String url;
    /// In lower case.
    String md5;
    String path;
    HotfixMetaInfo hotFix;
};

/// Downloads files one at a time behind a progress bar, and accepts those that come with status 200 and the right
/// digest. It stores nothing and never retries. Within a frame, while its budget lasts, the next file is asked for as
/// soon as the callback of the one before has returned, and requests share their connection. A transfer may take
/// any time, but fails once nothing has arrived for 30 seconds. Main thread only.
class Downloader final : public Engine::Component {
public:
    struct DownloadResult {
        Bytes Data;
        /// Set, perhaps to an empty text, exactly when the file was not accepted.
        std::optional<String> Error;
        String Url;
    };

    /// Takes the job's index too. The list goes on whatever it answers.
    using ListCallback = Func<bool, int, DownloadResult>;

    void Download(const DownloadCfg& cfg, const Action<DownloadResult>& onFinish);
    /// `onOneFinish` may be null.
    void Download(std::vector<DownloadCfg> cfgs, const ListCallback& onOneFinish);
    /// Empties the bar, which otherwise counts on from one download to the next.
    void Clear();

    Engine::Ref<Engine::Slider> Slider;
    Engine::Ref<Engine::Text> Text;

private:
    Engine::Routine Run(std::vector<DownloadCfg> jobs, ListCallback onOneFinish);
    static DownloadResult Judge(Engine::WebRequest& request, const String& md5);
    void Refresh();

    int64_t _total = 1;
    int64_t _accepted = 0;
};

} // namespace Zeph
