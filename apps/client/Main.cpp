#include "FrameLoop.h"

#include "base/Directory.h"
#include "base/File.h"
#include "base/Path.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "engine/audio/AudioDevice.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Graphics.h"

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
    if (!options.SettingsFile.IsEmpty())
        Settings::Load(options.SettingsFile);
}

void StartGame()
{
    Registry::Global().Include(RegisterAllBindings);
}

void Run(Client::Options options)
{
    Configure(options);
    options.Window.Title = Settings::Get("gameTitle");
    Window window(options.Window);
    if (!options.Window.Headless)
        AudioDevice::OpenDefault();
    // Whatever fails, the game is told that it ends while it can still draw.
    Log::Guard([&] {
        StartGame();
        Client::RunFrameLoop(window, options);
        if (!options.ScreenshotFile.IsEmpty()) {
            Graphics::CaptureScreenshot(options.ScreenshotFile);
            std::cerr << "Saved a screenshot to " << options.ScreenshotFile << '\n';
        }
    });
    Application::Shutdown();
}

} // namespace

int main(int argc, char** argv)
{
    const std::variant<Client::Options, int> options = Client::ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&options))
        return *status;
    Log::Guard([&] { Run(std::get<Client::Options>(options)); });
    return Log::ExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
