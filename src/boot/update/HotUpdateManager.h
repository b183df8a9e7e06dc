#pragma once

#include "boot/update/Downloader.h"
#include "platform/UpdateInfo.h"

namespace Zeph {

class InstalledFiles;

/// Applies a patch: fetches its file list, downloads what differs from the installed files, retries the failures once
/// and tells the player how it went. One update runs at a time. Main thread only.
class HotUpdateManager {
public:
    /// Takes the error, or nothing after success.
    using Callback = Action<std::optional<String>>;

    static HotUpdateManager& Instance();
    /// The text of the installed list.
    static String GetHotUpdateListFile();

    /// Unless this throws, `onUpdateFinish` is called exactly once, in a later frame. Files that were stored stay, also
    /// after a failure, so the next update goes on from there.
    void HotUpdate(const P_UpdateData& updateData, const Callback& onUpdateFinish);
    /// The rest of an update, once it is known what differs from `oldFileList`. With nothing to download it calls back
    /// at once.
    void DownLoadFiles(const P_UpdateData& data, const Callback& onUpdateFinish,
        const std::vector<HotfixMetaInfo>& updateList, InstalledFiles oldFileList);

    /// Null before the first update.
    const Engine::Ref<Engine::SceneObject>& GetDownloader() const { return _downloader; }

private:
    struct Update;
    using UpdatePointer = std::shared_ptr<Update>;

    Downloader& ShowDownloader();
    void OnListArrived(
        const P_UpdateData& data, const Callback& onUpdateFinish, const Downloader::DownloadResult& result);
    void StartWithConsent(const UpdatePointer& update, const std::vector<HotfixMetaInfo>& updateList);
    void RunPass(const UpdatePointer& update, const std::vector<DownloadCfg>& jobs, bool isFirst);
    void ShowOutcome(const UpdatePointer& update);

    Engine::Ref<Engine::SceneObject> _downloader;
};

} // namespace Zeph
