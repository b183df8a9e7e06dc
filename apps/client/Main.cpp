#include "FrameLoop.h"
#include "StopSignals.h"

#include "base/Directory.h"
#include "base/File.h"
#include "base/Json.h"
#include "base/Path.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "boot/Main.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"
#include "engine/render/Graphics.h"
#include "platform/PlatformSdk.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/loaders/DllLoader.h"

#include <iostream>

using namespace Zeph;
using namespace Zeph::Engine;

namespace {

void Configure(const Client::Options& options)
{
    Directory::Create(options.WritablePath);
    Application::SetReadOnlyPath(options.ReadOnlyPath);
    Application::SetWritablePath(options.WritablePath);
    if (const String shipped = Path::Combine(options.ReadOnlyPath, "settings.json"); File::Exists(shipped))
        Settings::Load(shipped);
    for (const std::string& file : options.SettingsFiles)
        Settings::Load(file);
    if (!options.ServerUrl.IsEmpty()) {
        for (const char* server : {"development", "hw", "online", "test"})
            Settings::Override({{"servers", {{server, options.ServerUrl.TrimEnd('/').ToUtf8()}}}});
    }
    PlatformSdk::SetPlatformType(PlatformType::Local);
    DllLoader::UseFile(options.ScriptsFile);
}

/// The options stand in for the values that an editor would put in the scene.
void ApplyOptions(const Client::Options& options, Main& entry)
{
    Json fields = Json::object();
    if (!options.EntryClass.IsEmpty()) {
        fields["_gameEntryClass"] = options.EntryClass.ToUtf8();
        fields["_gameEntryMethod"] = options.EntryMethod.ToUtf8();
    }
    if (!options.AppMode.IsEmpty())
        fields["_appmode"] = options.AppMode.ToUtf8();
    ReadSavedFields(entry, fields, nullptr);
}

struct StartScene {
    Ref<SceneAsset> Asset;
    Ref<Main> Entry;
};

/// Read before the window opens, and not yet loaded: meanwhile the script runtime starts, and its large images decode.
StartScene ReadStartScene(const Client::Options& options)
{
    Registry::Global().Include(RegisterAllBindings);
    const Ref<SceneAsset> scene = BuiltInAssets::Load<SceneAsset>("Start");
    if (!scene)
        throw FileNotFoundError("There is no start scene in \"" + options.ReadOnlyPath + "\".");
    const Ref<Main> entry = scene->Objects()->GetComponentInChildren<Main>(true);
    ApplyOptions(options, *entry);
    entry->StartScriptRuntime();
    return {scene, entry};
}

/// Null when the game cannot start, which has been said.
Ref<Main> LoadStartScene(const Client::Options& options, const StartScene& scene)
{
    // A file is what the game will run, whatever an update brings, so its faults can be told at once. They are the
    // game programmer's to mend, and the engine's stack would only bury the reason.
    try {
        if (!options.ScriptsFile.IsEmpty())
            scene.Entry->CheckStart();
    } catch (const Error& error) {
        std::cerr << "zeph-client: " << options.ScriptsFile << ": " << error.Message() << '\n';
        return nullptr;
    }
    Scene::Load(scene.Asset->Objects());
    // This mode runs an assembly that is part of the app, so the app has to bring it in.
    if (options.AppMode == "None")
        ScriptDomain::Host().LoadAssembly(DllLoader::LoadDll(), DllLoader::LoadPdb());
    return SceneObject::Find("/Main")->GetComponent<Main>();
}

/// False when the game failed to start, which ends in a dialog or a line rather than an exception.
bool Run(Client::Options options)
{
    Configure(options);
    const StartScene scene = ReadStartScene(options);
    options.Window.Title = Settings::Get("gameTitle");
    Window window(options.Window);
    Client::StopSignals::Install();
    if (!options.Window.Headless)
        AudioDevice::OpenDefault();
    bool failedToStart = false;
    // Whatever fails, the game is told that it ends while it can still draw.
    Log::Guard([&] {
        const Ref<Main> entry = LoadStartScene(options, scene);
        if (!entry) {
            failedToStart = true;
            return;
        }
        Client::RunFrameLoop(window, options);
        failedToStart = entry->HasFailedToStart();
        if (!options.ScreenshotFile.IsEmpty()) {
            Graphics::CaptureScreenshot(options.ScreenshotFile);
            std::cerr << "Saved a screenshot to " << options.ScreenshotFile << '\n';
        }
    });
    Application::Shutdown();
    return !failedToStart;
}

} // namespace

int main(int argc, char** argv)
{
    const std::variant<Client::Options, int> options = Client::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&options))
        return *status;
    bool succeeded = false;
    Log::Guard([&] { succeeded = Run(std::get<Client::Options>(options)); });
    return succeeded && Log::ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
