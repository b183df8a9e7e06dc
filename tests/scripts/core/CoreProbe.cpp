/*
 * Gives C# tests a static CoreProbe with which they fill and pack content, advance resources and
 * receive bug reports. Files are only collected until Pack is called, so it has to come between
 * adding and loading.
 */
#include "core/diagnostics/BugReport.h"
#include "resources/ZPResources.h"
#include "scripts/support/ScriptTest.h"
#include "support/TestContent.h"
#include "support/Wav.h"

namespace Zeph::Testing {
namespace {

const TestContent& Content()
{
    // Built at first use and shared by the bound functions, which capture nothing and so need one
    // common place.
    static const TestContent content;
    return content;
}

/// What start-up does for a game, and the content that a studio would ship with it.
void RegisterCoreProbe(Engine::Registry& registry)
{
    registry.Static("CoreProbe")
        .Method("AddContent", [](const std::string& path, const std::string& text) { Content().Add(path, text); },
            {"path", "text"})
        .Method("AddSound", [](const std::string& path) { Content().Add(path, LevelWavFile(0.5f, 1)); }, {"path"})
        .Method("Pack", [] { Content().Pack(); })
        .Method("UpdateResources", ZPResources::Update)
        .Method(
            "SetReportSink", [](const Action<String, String, String>& sink) { BugReport::ReportCall = sink; }, {"sink"})
        .Method("DeliverReports", BugReport::Update);
}

const bool added = AddScriptBindings(RegisterCoreProbe);

} // namespace
} // namespace Zeph::Testing
