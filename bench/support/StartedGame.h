#pragma once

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

/// Starts the packed sample game in this process, with `dataPath` as the writable directory, and steps frames until its
/// entry object runs. False when it does not start. Once in a process: after a second start, a hot update has been seen
/// never to end. Main thread only.
inline bool StartGameIn(const String& dataPath)
{
    using namespace Testing;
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
