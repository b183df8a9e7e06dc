/*
 * Works out at start-up whether the saved content version still belongs to the installed package,
 * then asks the update service what to do and carries out its answer. Init has to come first,
 * since it supplies the getter of the installed version; Check then keeps the result handler and
 * sends the request. The answer goes from OnData through ReadAnswer to Dispatch, which ends the
 * check, starts a hot update or hands over to the platform. The version is kept in the preferences
 * with a copy in memory.
 */
#include "boot/update/VersionManager.h"

#include "base/Format.h"
#include "base/JsonRecord.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Regex.h"
#include "base/Settings.h"
#include "boot/UrlConfig.h"
#include "boot/update/HotUpdateManager.h"
#include "boot/update/InstalledFiles.h"
#include "core/diagnostics/BugReport.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "i18n/Lang.h"
#include "net/http/ZPHttp.h"
#include "platform/PlatformSdk.h"
#include "platform/reporting/BuglySDK.h"
#include "platform/reporting/CrashAgent.h"
#include "resources/paths/FileStrategy.h"
#include "ui/dialogs/Alert.h"

namespace Zeph::VersionManager {

using namespace Engine;
using namespace I18n;

namespace {

constexpr const char* UpdatePage = "update.php";
/// The language at the end of the last hot update.
constexpr const char* KeyPreLangCode = "PreLangCode";

// Empty until Init, which is what CheckInited tests.
Func<String> installedVersion;
// Empty means not read yet: GetVersion then fills it from the preferences.
String cachedVersion;
ResultHandler resultHandler;
/// Started at Init and ended by the first check.
std::optional<std::future<std::vector<String>>> damageSearch;

bool IsSwitchedOn(const char* preference)
{
    return Preferences::GetString(preference) == "true";
}

// The inner test mode wins over both test switches, and the hot update switch wins over the
// package one.
String PlatformValue(IPlatform& platform, bool isInnerTest)
{
    if (isInnerTest)
        return platform.IsOversea() ? "hotfix_hw" : "hotfix_cn";
    if (TestHotUpdate)
        return "hot_update";
    return TestPackagetUpdate ? "pkg_update" : platform.GetPlatformName().value_or("");
}

// Picks the version that the request names as the current one. From a version such as "v1.2.3" the
// pattern takes the first run of digits and dots, "1.2.3". A changed language counts only
// overseas, a pending repair everywhere; either one sends the origin version just as it is stored.
String VersionValue(IPlatform& platform)
{
    const String current = Regex(R"(([0-9\.]+))").Match(GetVersion()).Value;
    // Earlier updates skipped the files of a language chosen since, or files have been found damaged: the service has
    // to offer them again.
    const bool isNewLanguage = Preferences::GetString(KeyPreLangCode) != Lang::CurrentLangCode();
    return (platform.IsOversea() && isNewLanguage) || InstalledFiles::IsRepairPending() ? GetOriginVersion() : current;
}

UpdateInfo ReadInfo(const JsonRecord& record)
{
    return {.ver = record.OptionalText("ver").value_or(""),
        .desc = record.OptionalText("desc").value_or(""),
        .url = record.OptionalText("url").value_or(""),
        .size = record.OptionalInt("size").value_or(0),
        .force = record.OptionalInt("force").value_or(0),
        .md5 = record.OptionalText("md5").value_or(""),
        .mode = static_cast<PackageUpdateMode>(record.OptionalInt("mode").value_or(0))};
}

P_UpdateData ReadAnswer(const String& text)
{
    const JsonRecord record(ParseJson(text));
    P_UpdateData answer{.type = static_cast<UpdateType>(record.OptionalInt("type").value_or(0)),
        .time = record.OptionalInt("time").value_or(0)};
    // Only the two kinds of update need the data, so any other type gets through without it.
    if (const Json& data = record.Member("data"); !data.is_null())
        answer.data = ReadInfo(JsonRecord(data));
    else if (answer.type == UpdateType::HOT_UPDATE || answer.type == UpdateType::PACKAGE_UPDATE)
        throw FormatError("The answer announces an update but has no \"data\".");
    return answer;
}

// What is thrown here reaches OnData, which turns it into a dialog. A number that names no known
// type gets this far and is refused by the default case.
void Dispatch(const P_UpdateData& answer)
{
    switch (answer.type) {
    case UpdateType::NONE:
        // Not even the installed version has a patch, so nothing of one can be repaired.
        InstalledFiles::EndRepair();
        return OnUpdateFinish({}, false, UpdateType::NONE);
    case UpdateType::HOT_UPDATE:
        return HotUpdate(answer);
    case UpdateType::PACKAGE_UPDATE:
        return PlatformSdk::GetInstance()->DoPackageUpdate(
            answer, [] { OnUpdateFinish({}, false, UpdateType::PACKAGE_UPDATE); });
    default:
        throw Error("Undefined update type: " +
            (answer.type == UpdateType::Both ? "Both" : ToString(static_cast<int>(answer.type))));
    }
}

} // namespace

bool Init(const Func<String>& originVerisionGetter)
{
    try {
        InstalledFiles::ReplaceWhatIsNoFile();
        // A kill during the last hot update may have left part of the installed list in its journal.
        InstalledFiles::CompactJournal();
    } catch (const Error& error) {
        Log::Warning("The journal of installed files cannot be compacted: " + error.Message());
    }
    installedVersion = originVerisionGetter;
    BuglySDK::GetVersion = &GetVersion;
    FileStrategy::DamagedFileFound = &InstalledFiles::Forget;
    // The key is tested first because GetOriginVersion fills a missing one with the installed
    // version: the comparison would then find both equal, and a first run would go unnoticed.
    if (!Preferences::HasKey(KeyOriginVersion) || GetOriginVersion() != installedVersion()) {
        ResetVersion();
        return true;
    }
    try {
        // While the splash screens show; the first check drops what it finds, and then asks for it. A new app version
        // deletes the patches instead.
        damageSearch = InstalledFiles::FindDamaged();
    } catch (const Error& error) {
        Log::Warning("The installed files cannot be checked: " + error.Message());
    }
    return false;
}

void CheckInited()
{
    if (!installedVersion)
        throw Error("Should call VerisionManager.Init() first!");
}

void Check(const ResultHandler& onUpdateFinish)
{
    CheckInited();
    if (!BugReport::ReportCall) {
        BugReport::ReportCall = &CrashAgent::ReportCaught;
        BugReport::MainThreadId = BugReport::CurrentThreadId();
    }
    BuglySDK::Init(PlatformSdk::GetInstance()->IsOversea());
    resultHandler = onUpdateFinish;
    CheckUpdate();
}

void CheckUpdate()
{
    if (damageSearch) {
        // Taken out of the variable before get is called, because a future gives its result only
        // once. A retry then finds no search and goes straight to the request.
        std::future<std::vector<String>> search = std::move(*damageSearch);
        damageSearch.reset();
        try {
            // Waits for the search to end and rethrows what it threw. The drop has to come before
            // the URL is built, since VersionValue asks whether a repair is pending.
            InstalledFiles::Drop(search.get());
        } catch (const Error& error) {
            Log::Warning("The damaged installed files stay listed: " + error.Message());
        }
    }
    const String url = GetUpdateUrl(IsSwitchedOn("hotUpdateTest"));
    ZPHttp::Instance()->Send(Lang::Get("正在检查游戏版本。"), url, &OnData, false);
}

String GetUpdateUrl(bool isTest)
{
    const std::shared_ptr<IPlatform> platform = PlatformSdk::GetInstance();
    const bool isInnerTest = IsSwitchedOn("hotUpdateTestInner");
    String url = isInnerTest ? UrlConfig::CreateTestUrl(UpdatePage) : UrlConfig::CreateFullUrl(UpdatePage);
    url += Format("?func={0}&platform={1}&channel={2}&ver={3}&installedVersion={4}&platformOS={5}", "nupdate",
        PlatformValue(*platform, isInnerTest), platform->GetChannel(), VersionValue(*platform), GetOriginVersion(),
        platform->GetPlatformOSType());
    if (isTest)
        url += "&hotUpdateTest=1";
    if (isInnerTest && (platform->GetPlatformName() == String("local") || GameServerListMode == 1))
        url += "&isLocal=" + Settings::Get("innerTestAccess");
    return url;
}

void OnData(const std::optional<String>& response, const std::optional<String>& errorMsg)
{
    if (errorMsg) {
        // The retry runs CheckUpdate and not Check, so the handler stays as it is.
        Alert::YesNo(Lang::Get("检查游戏版本失败，服务器无响应，请稍后再试。"), CheckUpdate, Application::Quit)
            ->SetYesButonText(Lang::Get("重试"))
            ->SetNoButonText(Lang::Get("取消"));
        return;
    }
    const String text = response.value_or("");
    try {
        // The guard covers reading and acting alike, and also the result handler where Dispatch
        // calls it directly, so an exception from there ends in this dialog too.
        Dispatch(ReadAnswer(text));
    } catch (const std::exception& exception) {
        // Logged as an exception, it would open the error dialog on top of this one.
        Log::Error(Error::From(exception).ToString());
        Alert::Ok(Lang::Get("版本更新失败： ") + text);
    }
}

void HotUpdate(const P_UpdateData& updateData)
{
    // The info is copied into the callback because updateData refers to a temporary in OnData,
    // which may be gone by the time the patch is done. An error with an empty text counts as
    // success.
    HotUpdateManager::Instance().HotUpdate(updateData, [info = updateData.data](const std::optional<String>& error) {
        if (!error || error->IsEmpty()) {
            SetVersion(info.ver);
            InstalledFiles::EndRepair();
        }
        Preferences::SetString(KeyPreLangCode, Lang::CurrentLangCode());
        Log::Guard(Preferences::Save);
        OnUpdateFinish(error, info.force == 1, UpdateType::HOT_UPDATE);
    });
}

void OnUpdateFinish(const std::optional<String>& errorInfo, bool isForce, UpdateType updateType)
{
    resultHandler(errorInfo, isForce, updateType);
}

void PackageUpdate()
{
    TestPackagetUpdate = true;
    CheckUpdate();
}

void CheckVersionAndUpdate()
{
    TestHotUpdate = true;
    ResetVersion();
    CheckUpdate();
}

// A missing and an empty saved version are treated alike: both give the installed version, which
// is saved on the way.
String GetVersion()
{
    CheckInited();
    if (cachedVersion.IsEmpty()) {
        const String saved = GetVersionFromFile().value_or("");
        SetVersion(saved.IsEmpty() ? installedVersion() : saved);
    }
    return cachedVersion;
}

std::optional<String> GetVersionFromFile()
{
    return Preferences::HasKey(KeyVersion) ? std::optional(Preferences::GetString(KeyVersion)) : std::nullopt;
}

// Keeps the saved and the cached version in step; writing the key elsewhere would leave GetVersion
// with the old value.
void SetVersion(const String& version)
{
    Preferences::SetString(KeyVersion, version);
    cachedVersion = version;
}

String GetOriginVersion()
{
    if (!Preferences::HasKey(KeyOriginVersion)) {
        CheckInited();
        SetOriginVersion(installedVersion());
    }
    return Preferences::GetString(KeyOriginVersion);
}

void SetOriginVersion(const String& version)
{
    Preferences::SetString(KeyOriginVersion, version);
}

void ResetVersion()
{
    CheckInited();
    const String version = installedVersion();
    SetOriginVersion(version);
    SetVersion(version);
}

void DelHotUpdateContent(bool /*delVersionLog*/)
{
    ResetVersion();
}

// Only the first three parts count. "1.2.3" gives 1, then 1 * 1000 + 2 = 1002, then 1002 * 1000 +
// 3 = 1002003. Parts must stay below 1000 to keep versions in order: "1.1000.0" gives 2000000, the
// same as "2.0.0". A first part above 2147 leaves the range of int, hence the wrapping helpers.
int verToNum(const String& version)
{
    const std::vector<String> parts = version.Split('.');
    int number = 0;
    for (int i = 0; i < 3; ++i)
        number = WrappingAdd(WrappingMultiply(number, 1000), ParseInt(At(parts, i)));
    return number;
}

int GetVersionNum()
{
    return verToNum(GetVersion());
}

} // namespace Zeph::VersionManager
