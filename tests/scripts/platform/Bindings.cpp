/*
 * Binds "PlatformHost", through which scripts start the platform in its local form, run a body
 * under the log's guard and read the CrashReports file from the writable path.
 */
#include "base/File.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "platform/PlatformSdk.h"
#include "platform/reporting/BuglySDK.h"
#include "scripts/support/ScriptTest.h"

namespace Zeph::Testing {
namespace {

void StartLocalPlatform()
{
    PlatformSdk::SetPlatformType(PlatformType::Local);
    // Replaced before Init, so that a fixed version is in place from the start.
    BuglySDK::GetVersion = [] { return "1.0.0"; };
    BuglySDK::Init(false);
}

const bool Added = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("PlatformHost")
        .Method("Start", &StartLocalPlatform)
        .Method("RunGuarded", [](const Action<>& body) { Engine::Log::Guard(body); }, {"body"})
        .Method(
            "CrashReports", [] { return File::ReadAllText(Engine::Application::WritablePath() + "/CrashReports"); });
});

} // namespace
} // namespace Zeph::Testing
