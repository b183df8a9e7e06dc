#include "engine/host/Window.h"
#include "scripts/support/ScriptTest.h"
#include "support/TestContent.h"

namespace Zeph::Testing {
namespace {

/// The sample's content and a screen that is really drawn, around a C# test.
class SampleApp {
public:
    SampleApp()
    {
        _content.Add("Empty.txt", "");
        _content.PackInto(_content.ReadOnlyDir(), "'" + SourceDir() + "/content' '" + SourceDir() + "/sample/content'");
    }

private:
    TestContent _content;
    Engine::Window _window{{.Width = 375, .Height = 667, .Headless = true}};
};

const bool registered = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("SampleApp")
        .Method("Run",
            [](const Action<>& test) {
                const SampleApp app;
                test();
            },
            {"test"});
});

} // namespace

} // namespace Zeph::Testing
