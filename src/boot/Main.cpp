/*
 * Takes the client from the loaded start scene to a running script game. Awake sets up the
 * version, the engine, the managers, the language and the screen in a fixed order; after the
 * splash, DelayStart leads to the version check or straight to StartGame. The check ends in
 * OnUpdated, OnUpdateFailed or StartGameUnlessStarted. CreateGame fills the code loader, the entry
 * object and the method handles, and Forward uses them for each later frame and notification.
 */
#include "boot/Main.h"

#include "base/Directory.h"
#include "base/File.h"
#include "boot/LangIniter.h"
#include "boot/update/VersionManager.h"
#include "core/FrameworkConfig.h"
#include "core/audio/AudioManager.h"
#include "core/diagnostics/BugReport.h"
#include "core/helpers/GLobal.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"
#include "engine/host/Time.h"
#include "engine/object/Scene.h"
#include "i18n/Lang.h"
#include "i18n/LangDef.h"
#include "i18n/LangSave.h"
#include "net/http/ZPHttp.h"
#include "net/socket/ZPSocketManager.h"
#include "platform/PlatformSdk.h"
#include "platform/SDKCallback.h"
#include "platform/reporting/ZPDefaultExceptionHandle.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResUnit.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"
#include "scripthost/ILRAdaptor.h"
#include "scripthost/loaders/CodeLoader.h"
#include "scripthost/loaders/DllLoader.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "ui/dialogs/Alert.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/ScreenAdapt.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;
using namespace I18n;

namespace {

/// Saved together with a new installed version, and removed once the patches of the old one are gone.
constexpr const char* CleanUpPendingKey = "patchCleanUpPending";

/// Says whether they are gone. What the storage refuses to delete is logged, and the rest is deleted all the same.
bool DeletePatches()
{
    const String folder = FileStrategy::WritableDir();
    const String manifest = folder + "/resloadmanifest.asset";
    const String bundles = FileStrategy::WritableAssetBundleDir();
    const String binaries = folder + "/bifile";
    // Each deletion gets its own try, so a refused one does not keep the next from running. Only
    // IoError is held back; other exceptions leave DeletePatches.
    const auto attempt = [](const Action<>& deletion) {
        try {
            deletion();
        } catch (const IoError& error) {
            Log::Warning("An old patch stays: " + error.Message());
        }
    };
    attempt(FileStrategy::ClearDatabase);
    attempt(FileStrategy::ClearHotUpdateFile);
    attempt([] { FileStrategy::ClearBinaryFile("map"); });
    attempt([&] { File::Delete(manifest); });
    attempt([&] { GLobal::DeleteDir(bundles); });
    attempt([&] { GLobal::DeleteDir(binaries); });

    // A directory where one of the files would be holds no patch, and would refuse again at every start.
    const String files[] = {folder + "/cfg", folder + '/' + ZpPath::HotfixList, folder + "/map", manifest};
    // Success is judged by what is still on the disk, not by the errors caught, so a patch that
    // never existed counts as gone.
    return std::none_of(std::begin(files), std::end(files), File::Exists) && !Directory::Exists(bundles) &&
        !Directory::Exists(binaries);
}

CodeLoader::CodeLoaderType LoaderTypeOf(Main::AppMode mode)
{
    switch (mode) {
    case Main::AppMode::InterpretedHotFix:
        return CodeLoader::CodeLoaderType::Interpreted;
    case Main::AppMode::ReflectionHotFix:
        return CodeLoader::CodeLoaderType::Reflection;
    default:
        return CodeLoader::CodeLoaderType::None;
    }
}

String DefaultLangCode(const String& language, const String& country)
{
    if (language == "ko")
        return "ko_kr";
    if (language == "ja")
        return "ja_jp";
    // Languages other than Korean and Japanese end here. Whatever IsSimpleChinese does not accept
    // gets "zh_tw", whichever language the device reports.
    return LangDef::IsSimpleChinese(language + "_" + country) ? "zh_cn" : "zh_tw";
}

void ShowQuitDialog(const String& message)
{
    Alert::Ok(message, Application::Quit)->SetButtonText(Lang::Translate("退出游戏"));
}

} // namespace

void Main::Awake()
{
    ZPDefaultExceptionHandle::Init(nullptr, nullptr, nullptr, nullptr, nullptr);
    // Comes before InitManagers, whose language set-up loads assets, so that the patches of an old
    // version are dealt with by then.
    InitVersionManager();
    // This object forwards frames and notifications for as long as the game runs, so it has to
    // outlive the start scene.
    Scene::DontDestroyOnLoad(GetSceneObject());
    SetEditorSimOption();
    InitEngineConfig();
    InitManagers();
    InitAdapterConfig();
    ResetLoginBackground();
    // Started before the splash, so that the code is prepared while the pictures show.
    StartRoutine(PrepareGame());

    const Action<> afterSplash = [self = Ref<Main>(this)] {
        SetBackgroundVisible(true);
        _hasFlash = true;
        self->StartRoutine(self->DelayStart());
    };
    // _hasFlash is static: a second Main in the same process skips the splash and goes straight
    // on.
    if (_hasFlash)
        afterSplash();
    else
        FlashScreen(afterSplash);
}

void Main::InitVersionManager()
{
    // A true result means a new installed version. The key records that its clean-up is due,
    // separately from the version itself.
    if (VersionManager::Init([version = AppVersion] { return version; }))
        Preferences::SetInt(CleanUpPendingKey, 1);
    if (!Preferences::HasKey(CleanUpPendingKey))
        return;
    // If something could not be deleted, the key stays and the next start tries again, although
    // the version is no longer new by then.
    if (DeletePatches())
        Preferences::DeleteKey(CleanUpPendingKey);
    Preferences::Save();
}

void Main::SetEditorSimOption()
{
    // With CheckVersion on, DelayStart takes the way through the version check.
    _editorSimOption = {.CheckVersion = true, .LoadFromBundles = true};
}

void Main::InitEngineConfig()
{
    Screen::VSyncCount = 0;
    Application::SetTargetFrameRate(FrameworkConfig::MaxFps);
    Screen::NeverSleep = true;
    Time::SetFixedDeltaTime(FrameworkConfig::FixedDeltaTime);
}

void Main::InitManagers()
{
    SceneObject& object = *GetSceneObject();
    // A platform object looks for the receiver when it is made.
    const Ref<SDKCallback> receiver = object.AddComponent<SDKCallback>();
    PlatformSdk::GetInstance()->ResetSDKCallback(receiver);
    // Asks the platform for the language and country, so it follows the receiver's set-up.
    InitLang();
    object.AddComponent<ZPHttp>();
    object.AddComponent<ZPSocketManager>();
    object.AddComponent<AudioManager>();
}

void Main::InitLang()
{
    // Must come first: it leaves one of the four supported codes saved, and LangIniter::Init then
    // reads it. The other way round, Init could save the device's raw language and country.
    InitDefaultLangCode();
    LangIniter::Init();
}

String Main::InitDefaultLangCode()
{
    const std::shared_ptr<IPlatform> platform = PlatformSdk::GetInstance();
    const String language = platform->GetLanguage().value_or("");
    const String country = platform->GetAppCountry().value_or("");
    Lang::SetCurrentLangCountry(country);

    const String saved = LangSave::SavedLangCode();
    // Replaces any other saved code, an empty one included. A saved "en_us" on a device that
    // reports "ja" becomes "ja_jp".
    if (saved != "ko_kr" && saved != "ja_jp" && saved != "zh_cn" && saved != "zh_tw")
        LangSave::SetSavedLangCode(DefaultLangCode(language, country));
    return LangDef::ConvertChineseLangCode(LangSave::SavedLangCode());
}

void Main::InitAdapterConfig()
{
    if (_bannerCanvas)
        return;
    _bannerCanvas = SceneObject::Find("/Banner")->GetComponent<Canvas>();
    BannerAdapter::BannerCanvas = _bannerCanvas;
    // The canvases before this in the start scene woke first and classified the screen without the login's taller
    // limit. Classified again at the login, the scene, the camera, the bars and the dialogs made later all go by one
    // shape. Once in a process, as the classification itself is made once.
    if (!std::exchange(_hasClassifiedScreen, true)) {
        // Set before ClassifyAgain, since the login's taller limit has to be in force when the
        // screen is classified.
        ScreenAdapt::InLogin = true;
        ScreenAdapt::ClassifyAgain();
    }
    BannerAdapter::SetBannerAdapter(true);
}

Routine Main::DelayStart()
{
    co_await NextFrame();
    if (_editorSimOption.CheckVersion)
        CheckVersionUpdate();
    else
        StartGame();
}

Routine Main::PrepareGame() const
{
    // While the splash screens show, after the first frame: the player waits for that, and a routine that the start
    // scene began first resumes within it.
    co_await NextFrame();
    co_await NextFrame();
    try {
        CodeLoader::Prepare(LoaderTypeOf(_appmode));
    } catch (const Error&) {
        // The start meets it again, and says so.
    }
}

void Main::CheckVersionUpdate()
{
    VersionManager::Check([self = Ref<Main>(this)](const std::optional<String>& error, bool isForced, UpdateType type) {
        // An empty error text counts as no error, and the update type then decides.
        if (error && !error->IsEmpty()) {
            self->OnUpdateFailed(*error, isForced);
        } else if (type == UpdateType::NONE) {
            // From now on a later update finds the game running on the old content, so OnUpdated
            // will ask the player to quit instead of starting the game.
            _isFirstUpdate = false;
            self->StartGameUnlessStarted();
        } else {
            self->OnUpdated();
        }
    });
}

void Main::OnUpdated()
{
    // An interpreted entry object ends with its domain.
    if (_appmode == AppMode::InterpretedHotFix)
        _game = {};
    // Lets go of the old code and bundles before StartGame below, so that it does not start on
    // what was loaded before the update.
    ILRCodeLoader::AppDomain = nullptr;
    ZpResUnit::UnloadAll(false);
    // The flag is static and gives true once in a process. The first update starts the game at
    // once; a later one only offers to quit.
    if (std::exchange(_isFirstUpdate, false))
        StartGame();
    else
        ShowQuitDialog(Lang::Get("游戏更新成功，请退出后重新进入游戏"));
}

void Main::OnUpdateFailed(const String& error, bool isForced)
{
    const String message = Lang::Get("很抱歉，游戏更新失败，请重试或联系客服.\n[{0}]", {error});
    // A forced update leaves quitting as the only choice. Otherwise the player may go on with the
    // present content, and a game that already runs is not started again.
    if (isForced)
        return ShowQuitDialog(message);
    Alert::YesNo(
        message, [self = Ref<Main>(this)] { self->StartGameUnlessStarted(); }, Application::Quit)
        ->SetYesButonText(Lang::Translate("暂不更新"))
        ->SetNoButonText(Lang::Translate("退出游戏"));
}

void Main::StartGame()
{
    try {
        CreateGame();
        // Set between creation and the entry call. If CreateGame throws, StartGameUnlessStarted
        // may try again; if the entry method throws, the game counts as started and is not begun
        // twice.
        _hasStarted = true;
        _codeLoader->Invoke(_game, _gameEntryMethod);
    } catch (const std::exception&) {
        _hasFailedToStart = true;
        throw;
    }
}

void Main::StartGameUnlessStarted()
{
    if (!_hasStarted)
        StartGame();
}

void Main::CheckStart() const
{
    std::vector<String> methods;
    for (const auto& [name, parameterCount] : LifecycleMethods)
        methods.emplace_back(name);
    // Works on a freshly loaded assembly and touches neither _codeLoader nor _game, so it can run
    // before the real start. It passes the lifecycle names without their parameter counts.
    CodeLoader::CheckStart(LoaderTypeOf(_appmode), DllLoader::LoadDll(), _gameEntryClass, _gameEntryMethod, methods);
}

void Main::StartScriptRuntime() const
{
    CodeLoader::StartRuntimeInBackground(LoaderTypeOf(_appmode));
}

void Main::CreateGame()
{
    // Handles that an earlier start left would not fit the new object.
    _game = _methodUpdate = _methodLateUpdate = _methodQuit = _methodFocus = _methodPause = _methodDestroy = {};

    _codeLoader = CodeLoader::Create(LoaderTypeOf(_appmode));
    // Has to follow Create and precede the first instance. It is repeated at each start, because
    // OnUpdated drops the domain.
    if (_appmode == AppMode::InterpretedHotFix)
        ILRAdaptor::Init(ILRCodeLoader::AppDomain);
    _game = _codeLoader->CreateInstance(_gameEntryClass);
    if (_game.IsNull())
        throw Error("can't load class from hotfix dll, className = " + _gameEntryClass);

    // In the order of LifecycleMethods.
    Any* const handles[] = {
        &_methodUpdate, &_methodLateUpdate, &_methodQuit, &_methodFocus, &_methodPause, &_methodDestroy};
    // Handles and names are matched by position: index 3 fills _methodFocus from
    // "OnApplicationFocus" with one parameter. A new lifecycle method needs an entry at the same
    // place in both lists.
    for (size_t i = 0; i < std::size(handles); ++i)
        *handles[i] = _codeLoader->GetMethod(_game, LifecycleMethods[i].first, LifecycleMethods[i].second);
}

void Main::Update()
{
    BugReport::Update();
    Forward(_methodUpdate);
    // Runs after the script's update, so requests that the script makes in a frame are already
    // there.
    ZPResources::Update();
}

void Main::OnApplicationQuit()
{
    // Goes before the script's handler, which therefore finds BannerAdapter::BannerCanvas already
    // null.
    RemoveBanner();
    Forward(_methodQuit);
}

void Main::OnDestroy()
{
    RemoveBanner();
    Forward(_methodDestroy);
}

void Main::Forward(const Any& method, ICodeLoader::Arguments arguments)
{
    // _game is null before the first start, and again once OnUpdated has dropped an interpreted
    // entry object. While the quit dialog shows after such an update, frames no longer reach the
    // script, although the old method handles are still set.
    if (!_game.IsNull() && !method.IsNull())
        _codeLoader->InvokeCached(_game, method, arguments);
}

void Main::RemoveBanner()
{
    if (!_bannerCanvas)
        return;
    // The shared reference is cleared before the object is destroyed, so that nobody picks up a
    // canvas that is about to go.
    BannerAdapter::BannerCanvas = nullptr;
    Destroy(_bannerCanvas->GetSceneObject());
}

} // namespace Zeph
