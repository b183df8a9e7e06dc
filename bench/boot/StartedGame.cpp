/*
 * Sets up the packed sample game against a local patch server, loads its start scene and steps
 * frames until an expected log line shows that it runs. Paths, settings and the script file are in
 * place before the scene loads.
 */
#include "StartedGame.h"

#include "base/Json.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "engine/assets/Assets.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/reflect/Registry.h"
#include "platform/PlatformSdk.h"
#include "scripthost/loaders/DllLoader.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"
#include "support/boot/PatchServer.h"
#include "support/boot/Process.h"

namespace Zeph::Bench {

using namespace Testing;

bool StartGameIn(const String& dataPath)
{
    // Server and log capture last until this function returns. The capture begins before the scene
    // loads, so early messages are not missed.
    const PatchServer server;
    const LogCapture log;
    Engine::Registry::Global().Include(RegisterAllBindings);
    Engine::Application::SetReadOnlyPath(PackedContentDir());
    Engine::Application::SetWritablePath(dataPath);
    Engine::Screen::SetSize(750, 1334);
    Settings::Override({{"servers", {{"development", server.Url()}}}});
    PlatformSdk::SetPlatformType(PlatformType::Local);
    DllLoader::UseFile(GameAssembly("Shipped"));
    Engine::Assets::LoadScene("Start");
    return StepUntil([&] { return testing::Value(log.Messages(), testing::Contains("game: late update")); });
}

} // namespace Zeph::Bench
