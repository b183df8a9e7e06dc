/*
 * Publishes the boot classes to the script registry under the names that scripts and saved scenes
 * use. RegisterBootBindings is the way in: it includes the platform and net bindings, registers
 * the start-up classes itself and leaves the update and diagnostic classes to two helpers. The
 * names are plain strings beside C++ pointers, so renaming a C++ member does not change what
 * scripts see, and changing a string does.
 */
#include "boot/Bindings.h"

#include "boot/LangIniter.h"
#include "boot/LoadingProfiler.h"
#include "boot/Main.h"
#include "boot/SimulateSwitchToBackground.h"
#include "boot/UrlConfig.h"
#include "boot/update/Downloader.h"
#include "boot/update/VersionManager.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/reflect/Registry.h"
#include "net/Bindings.h"
#include "platform/Bindings.h"

namespace Zeph {
namespace {

// Static registers functions and variables that need no object; the names in braces are those of
// the parameters. Scripts get the same VersionManager::Check that Main calls at start-up.
void RegisterUpdate(Engine::Registry& registry)
{
    registry.Static("UrlConfig").Method("CreateFullUrl", &UrlConfig::CreateFullUrl, {"php"});
    registry.Static("VersionManager")
        .Method("Check", &VersionManager::Check, {"onUpdateFinish"})
        .Method("GetVersion", &VersionManager::GetVersion)
        .Method("GetOriginVersion", &VersionManager::GetOriginVersion)
        .Method("GetVersionNum", &VersionManager::GetVersionNum)
        .Method("verToNum", &VersionManager::verToNum, {"version"})
        .Method("DelHotUpdateContent", &VersionManager::DelHotUpdateContent, {"delVersionLog"})
        .Method("PackageUpdate", &VersionManager::PackageUpdate)
        .Field("TestHotUpdate", &VersionManager::TestHotUpdate)
        .Field("GameServerListMode", &VersionManager::GameServerListMode);
    registry.Component<Downloader>("Downloader").Saved("Slider", &Downloader::Slider).Saved("Text", &Downloader::Text);
}

void RegisterDiagnostics(Engine::Registry& registry)
{
    // The labels are members of each component, but the setters are static and write to the
    // instance created last, so a script needs no object to report a time. It passes seconds; the
    // label shows milliseconds. TimeDelay is saved like the others and has no setter.
    registry.Component<LoadingProfiler>("LoadingProfiler")
        .Saved("TimeConnect", &LoadingProfiler::TimeConnect)
        .Saved("TimeLogin", &LoadingProfiler::TimeLogin)
        .Saved("TimeEntryLoading", &LoadingProfiler::TimeEntryLoading)
        .Saved("TimeUinfo", &LoadingProfiler::TimeUinfo)
        .Saved("TimeLoadScene", &LoadingProfiler::TimeLoadScene)
        .Saved("TimeDelay", &LoadingProfiler::TimeDelay)
        .StaticMethod("SetTimeConnect", &LoadingProfiler::SetTimeConnect, {"seconds"})
        .StaticMethod("SetTimeLogin", &LoadingProfiler::SetTimeLogin, {"seconds"})
        .StaticMethod("SetTimeEntryLoading", &LoadingProfiler::SetTimeEntryLoading, {"seconds"})
        .StaticMethod("SetTimeUinfo", &LoadingProfiler::SetTimeUinfo, {"seconds"})
        .StaticMethod("SetTimeLoadScene", &LoadingProfiler::SetTimeLoadScene, {"seconds"});

    using Simulator = SimulateSwitchToBackground;
    // The alias only shortens the member pointers; scripts see the full name in the string.
    registry.Component<Simulator>("SimulateSwitchToBackground")
        .Method("SendApplicationPauseMessage", &Simulator::SendApplicationPauseMessage, {"isPause"})
        .Method("SendApplicationFocusMessage", &Simulator::SendApplicationFocusMessage, {"isFocus"})
        .Method("SendEnterBackgroundMessage", &Simulator::SendEnterBackgroundMessage)
        .Method("SendEnterFoegroundMessage", &Simulator::SendEnterFoegroundMessage);
}

} // namespace

// Main names this function as a friend, which lets it take pointers to Main's private fields. The
// helpers above have no such access, so Main's registration cannot move into one of them.
void RegisterBootBindings(Engine::Registry& registry)
{
    registry.Include(RegisterPlatformBindings);
    registry.Include(RegisterNetBindings);

    // The keys mean "turn on the version check" and "load from AssetsBundle". Scenes store the
    // switches under these strings, so translating them would cut the link to the stored values.
    registry.Record<ZpEditorSimOption>("ZpEditorSimOption")
        .Saved("开启版本检测", &ZpEditorSimOption::CheckVersion)
        .Saved("从AssetsBundle加载", &ZpEditorSimOption::LoadFromBundles);
    // Only these fields are saved. Run-time state such as _game or _hasStarted is left out and
    // starts afresh with each component.
    registry.Component<Main>("Main")
        .Saved("_gameEntryClass", &Main::_gameEntryClass)
        .Saved("_gameEntryMethod", &Main::_gameEntryMethod)
        .Saved("_appmode", &Main::_appmode)
        .Saved("_autoCopyDll", &Main::_autoCopyDll)
        .Saved("AppVersion", &Main::AppVersion)
        .Saved("_editorSimOption", &Main::_editorSimOption);
    // A new mode needs a value here and a case in LoaderTypeOf, which otherwise treats it as None.
    registry.Enum<Main::AppMode>("Main.AppMode")
        .Value("None", Main::AppMode::None)
        .Value("InterpretedHotFix", Main::AppMode::InterpretedHotFix)
        .Value("ReflectionHotFix", Main::AppMode::ReflectionHotFix);
    registry.Static("LangIniter").Method("Init", &LangIniter::Init);

    RegisterUpdate(registry);
    RegisterDiagnostics(registry);
}

} // namespace Zeph
