/*
 * Drives a real window on a virtual display from outside, with xdotool in the part of the user,
 * and checks the result in the display's pixels, the Input and Screen state and a text field. No
 * main loop runs here, so the test presents frames and polls events itself until a condition
 * holds. The steps build on one another: the click has to focus the field before keys can reach
 * it.
 */
#include "engine/host/Window.h"

#include "engine/Bindings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

/// SDL connects to the session bus on a desktop, and that library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1.so";
}

namespace Zeph::Engine {
namespace {

using namespace Testing;

using WindowTest = EngineTest;

TEST_F(WindowTest, ARealWindowShowsTheFrameAndTakesClicksKeysAndResizing)
{
    const VirtualDisplay display;
    Window window({.Title = "Zeph test", .FitDesktop = true});
    // Runs one xdotool command, then presents and polls until `done` holds. A command that fails
    // gives false without waiting.
    const auto drive = [&](const std::string& actions, const Func<bool>& done) {
        const std::string command = "xdotool search --sync --onlyvisible --name 'Zeph test' " + actions;
        return std::system(command.c_str()) == 0 && StepUntil([&] {
            window.Present();
            window.PollEvents();
            return done();
        });
    };
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(304, 540));
    Registry::Global().Include(RegisterEngineBindings);
    const Ref<Canvas> stage = CreateStage();
    const Ref<InputField> field = AddField(stage, {10, 10, 200, 40});
    AddPanel(stage, {0, 500, 40, 40}, {1, 0, 0});

    ASSERT_TRUE(drive("windowmove 0 0 windowfocus", [&] { return display.Pixel(20, 20) == Color32(255, 0, 0); }));
    ASSERT_TRUE(drive("mousemove 50 510 click 1", [&] { return field->IsFocused(); }));
    // Positions are pixel centres counted from the bottom: y is 540 - 510 - 0.5 = 29.5.
    EXPECT_LT(glm::distance(Input::MousePosition(), {50.5f, 29.5f}), 0.01f);
    // Left puts the caret between b and c, so BackSpace removes b.
    EXPECT_TRUE(drive("key --window 0 a b c Left BackSpace", [&] { return field->GetText() == "ac"; }));
    EXPECT_TRUE(drive("windowsize 400 300", [] { return Screen::Width() == 400 && Screen::Height() == 300; }));

    raise(SIGINT);
    window.PollEvents();
    EXPECT_TRUE(Application::QuitRequested());
}

} // namespace

} // namespace Zeph::Engine
