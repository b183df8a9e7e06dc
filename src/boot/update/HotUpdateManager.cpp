/*
 * Brings the installed files up to the state of a patch. HotUpdate downloads the patch's file
 * list, OnListArrived reduces it to what this installation lacks, and DownLoadFiles fetches the
 * rest after the user's consent where that is needed. Files that fail get one more pass, then a
 * dialog shows the outcome. The steps run in callbacks over several frames and share one Update
 * object, through which the final answer is given. The downloader's bar is a single object, shown
 * and hidden as the steps need it.
 */
#include "boot/update/HotUpdateManager.h"

#include "base/AtomicFile.h"
#include "base/Format.h"
#include "boot/update/InstalledFiles.h"
#include "core/helpers/GLobal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/object/Scene.h"
#include "engine/web/UrlPath.h"
#include "i18n/Lang.h"
#include "resources/ZPResources.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"
#include "ui/dialogs/Alert.h"
#include "ui/screen/UiCamera.h"

namespace Zeph {

using namespace Engine;
using namespace I18n;

namespace {

/// What the bar counts up to while the list, whose size nobody knows, arrives.
constexpr int NominalListSize = 36584;
constexpr const char* LanguageFolder = "AssetBundle/lang/";

// With the language code "en", "AssetBundle/lang/fr/x" belongs to another language, but
// "AssetBundle/lang/en/x" and everything outside the folder do not.
bool IsOfAnotherLanguage(const String& path)
{
    return path.StartsWith(LanguageFolder) && !path.StartsWith(LanguageFolder + Lang::CurrentLangCode());
}

/// Nothing when the list did not arrive or cannot be read.
std::optional<std::vector<HotfixMetaInfo>> ReadPatchList(const Downloader::DownloadResult& result)
{
    try {
        // Thrown so that a failed download and an unreadable list end in the same warning.
        if (result.Error)
            throw IoError(*result.Error);
        std::vector<HotfixMetaInfo> entries;
        for (const auto& [path, entry] : HotfixMetaInfo::ToDictionary(DecodeText(result.Data)))
            entries.push_back(entry);
        return entries;
    } catch (const Error& error) {
        Log::Warning(Format("The file list {0} is of no use: {1}", result.Url, error.Message()));
        return std::nullopt;
    }
}

/// Gives the failure text, if there is one.
std::optional<String> Store(
    InstalledFiles& installed, const DownloadCfg& job, int index, const Downloader::DownloadResult& result)
{
    // The index counts from 0 within the present pass, so in the second pass it is not the
    // position in the first.
    if (result.Error)
        return Format("download patch[{2}] fail\n url = {0}\n http error = {1} ", result.Url, result.Error, index);
    try {
        installed.Store(job.hotFix, result.Data);
        return std::nullopt;
    } catch (const std::exception& exception) {
        // A file that arrived but could not be stored counts as failed like one that did not
        // arrive, and gets the second pass too.
        return Error::From(exception).ToString();
    }
}

} // namespace

// The state of one update after its list is known. The closures of the dialogs and downloads hold
// it together, and it lives as long as the last of them.
struct HotUpdateManager::Update {
    void Finish(const std::optional<String>& error)
    {
        // The callback is taken out before it is called, so it runs at most once however often
        // Finish is reached.
        if (const Callback callback = std::exchange(OnFinish, nullptr))
            callback(error);
    }

    UpdateInfo Info;
    Callback OnFinish;
    InstalledFiles Installed;
    /// The jobs that failed in the present pass, and why the last of them did.
    std::vector<DownloadCfg> Failed;
    // Is not reset between passes, so it means something only while `Failed` is not empty.
    String Failure;
};

HotUpdateManager& HotUpdateManager::Instance()
{
    static HotUpdateManager instance;
    return instance;
}

String HotUpdateManager::GetHotUpdateListFile()
{
    return InstalledFiles::ReadListText();
}

void HotUpdateManager::HotUpdate(const P_UpdateData& updateData, const Callback& onUpdateFinish)
{
    // The list is fetched like any other file: its digest comes from the update data, and a list
    // that does not match it arrives as an error.
    const DownloadCfg list{
        .size = NominalListSize, .url = updateData.data.url + "/" + ZpPath::HotfixList, .md5 = updateData.data.md5};
    // The callback runs in a later frame, so it keeps copies of the data and of the caller's
    // callback.
    ShowDownloader().Download(list, [this, updateData, onUpdateFinish](const Downloader::DownloadResult& result) {
        OnListArrived(updateData, onUpdateFinish, result);
    });
}

void HotUpdateManager::DownLoadFiles(const P_UpdateData& data, const Callback& onUpdateFinish,
    const std::vector<HotfixMetaInfo>& updateList, InstalledFiles oldFileList)
{
    // Nothing to fetch is a success, reported at once and without a dialog.
    if (updateList.empty())
        return onUpdateFinish(std::nullopt);
    const auto update = std::make_shared<Update>(
        Update{.Info = data.data, .OnFinish = onUpdateFinish, .Installed = std::move(oldFileList)});
    // An exception while starting would otherwise leave the caller without an answer.
    if (!Log::Guard([&] { StartWithConsent(update, updateList); }))
        update->Finish("download error");
}

Downloader& HotUpdateManager::ShowDownloader()
{
    if (!_downloader) {
        _downloader = ZPResources::LoadInstance("pfb_Downloader");
        _downloader->GetComponent<Canvas>()->SetWorldCamera(UiCamera::Camera());
        // A change of scene would otherwise end the download without a word.
        Scene::DontDestroyOnLoad(_downloader);
    }
    // Has to precede the download, because the downloader gives up the rest of its list when its
    // object is inactive. The bar is emptied because the same object served the download before.
    _downloader->SetActive(true);
    Downloader& downloader = *_downloader->GetComponent<Downloader>();
    downloader.Clear();
    return downloader;
}

void HotUpdateManager::OnListArrived(
    const P_UpdateData& data, const Callback& onUpdateFinish, const Downloader::DownloadResult& result)
{
    // Hides the bar while the list is checked and the user is asked; RunPass shows it again.
    _downloader->SetActive(false);
    std::optional<std::vector<HotfixMetaInfo>> entries = ReadPatchList(result);
    if (!entries)
        return onUpdateFinish("download error");
    // Such a patch would break on players' phones, whatever this file system makes of it.
    if (const std::optional<String> conflict = InstalledFiles::Conflict(*entries)) {
        Log::Warning(Format("The file list {0} is of no use: {1}", result.Url, *conflict));
        return onUpdateFinish("download error: " + *conflict);
    }

    InstalledFiles installed;
    // Gets the whole list, before the next step removes the files of other languages and those
    // already installed.
    installed.SetPatchList(*entries);
    std::erase_if(*entries,
        [&](const HotfixMetaInfo& entry) { return IsOfAnotherLanguage(*entry.Path()) || installed.Has(entry); });
    DownLoadFiles(data, onUpdateFinish, *entries, std::move(installed));
}

void HotUpdateManager::StartWithConsent(const UpdatePointer& update, const std::vector<HotfixMetaInfo>& updateList)
{
    std::vector<DownloadCfg> jobs;
    int64_t total = 0;
    for (const HotfixMetaInfo& entry : updateList) {
        jobs.push_back({.size = entry.Size(),
            // A name may hold what a URL reserves, such as "#" or "?".
            .url = update->Info.url + '/' + EscapeUrlPath(entry.Path().value_or("")),
            .md5 = entry.Md5().value_or(""),
            .path = entry.Path().value_or(""),
            .hotFix = entry});
        // Summed in 64 bits, since the sizes of many files together may exceed an int.
        total += entry.Size();
    }
    // Holds copies, since it may run only when the user agrees, long after this function has
    // returned.
    const Action<> start = [this, update, jobs] {
        // A patch may deliver a file whose name looks like one that earlier versions left.
        const int prefix = FileStrategy::WritableDir().Length() + 1;
        // Runs before the first pass writes anything. The prefix turns a full path into the list's
        // form: with the directory "/data/app", 9 + 1 characters are cut and "/data/app/a.bin"
        // becomes "a.bin".
        AtomicFile::DeleteLeftovers(FileStrategy::WritableDir(),
            [&](const String& path) { return update->Installed.Lists(path.Substring(prefix)); });
        RunPass(update, jobs, true);
    };
    // On a local network the download starts without asking. In every other state the user first
    // sees the version, the number of files and their total size.
    if (Application::InternetReachability() == NetworkReachability::LocalAreaNetwork)
        return start();

    const String question = Lang::Get("发现新版本: {0}\n更新包数量: {1}\n更新包大小: {2}B",
        {update->Info.ver, static_cast<int>(jobs.size()), GLobal::NumFormat_3(total)});
    Alert::YesNo(question, start, [update] { update->Finish("user cancel"); })
        ->SetYesButonText(Lang::Get("更新"))
        ->SetNoButonText(Lang::Get("退出"))
        ->AlertText->SetAlignment(TextAnchor::MiddleLeft);
}

// Downloads `jobs` and stores each file as it arrives. `jobs` must not be empty, since the end of
// a pass is noticed only in the callback of its last job; DownLoadFiles and the check before the
// second pass see to that.
void HotUpdateManager::RunPass(const UpdatePointer& update, const std::vector<DownloadCfg>& jobs, bool isFirst)
{
    std::vector<HotfixMetaInfo> expected;
    for (const DownloadCfg& job : jobs)
        expected.push_back(job.hotFix);
    // Announces the pass's files before the first of them is stored.
    update->Installed.Expect(expected);
    // The closure has its own copy of `jobs`, because the index refers to the list of this pass.
    ShowDownloader().Download(jobs, [this, update, jobs, isFirst](int index, const Downloader::DownloadResult& result) {
        const std::optional<String> failure = Store(update->Installed, jobs[index], index, result);
        if (failure) {
            update->Failed.push_back(jobs[index]);
            update->Failure = *failure;
        }
        if (index + 1 == std::ssize(jobs)) {
            // Runs after failures too, before the next pass or the outcome.
            update->Installed.Commit();
            // If 2 of 5 jobs fail, the second pass gets just those 2, with indices 0 and 1. The
            // exchange empties `Failed`, so that afterwards it holds only what failed twice. There
            // is no third pass, because `isFirst` is then false.
            if (isFirst && !update->Failed.empty())
                RunPass(update, std::exchange(update->Failed, {}), false);
            else
                ShowOutcome(update);
        }
        return !failure;
    });
}

// The caller gets the answer when the user closes the dialog, not when the last file is stored.
void HotUpdateManager::ShowOutcome(const UpdatePointer& update)
{
    _downloader->SetActive(false);
    std::optional<String> error;
    if (!update->Failed.empty())
        error = "hot patch downloadAndDecompress failed: " + update->Failure;
    const String message = error ? Lang::Get("更新失败: ") + *error : Lang::Get("更新成功");
    const Action<> finish = [update, error] { update->Finish(error); };
    // The patch may have replaced the dialog's own template by one that needs the new manifest.
    if (!Log::Guard([&] { Alert::Ok(message)->SetCallback(finish); }))
        finish();
}

} // namespace Zeph
