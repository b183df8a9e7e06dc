#include "engine/host/Window.h"

#include "base/File.h"
#include "engine/Bindings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "support/CanvasStage.h"
#include "support/EngineTest.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

/// SDL connects to the session bus on a desktop, and that library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus-1.so";
}

namespace Zeph::Engine {
namespace {

using namespace Testing;

/// An X server of the test's own, which keeps its screen in a file.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        int ends[2];
        if (pipe(ends) != 0 || (_server = fork()) < 0)
            throw IoError("Xvfb could not be started.");
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "800x600x24",
                "-nolisten", "tcp", "-noreset", "-fbdir", _folder.Path().c_str(), nullptr);
            _exit(1);
        }
        close(ends[1]);
        std::string name = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(ends[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    ~VirtualDisplay()
    {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

    /// From the top-left corner. The file ends with the pixels, blue first.
    Color32 Pixel(int x, int y) const
    {
        const Bytes file = File::ReadAllBytes(_folder / "Xvfb_screen0");
        const uint8_t* pixel = &file.at(file.size() - 4 * (800 * (600 - y) - x));
        return {pixel[2], pixel[1], pixel[0]};
    }

private:
    TempDir _folder;
    pid_t _server = 0;
};

using WindowTest = EngineTest;

TEST_F(WindowTest, ARealWindowShowsTheFrameAndTakesClicksKeysAndResizing)
{
    const VirtualDisplay display;
    Window window({.Title = "Zeph test", .FitDesktop = true});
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
    EXPECT_LT(glm::distance(Input::MousePosition(), {50.5f, 29.5f}), 0.01f);
    EXPECT_TRUE(drive("key --window 0 a b c Left BackSpace", [&] { return field->GetText() == "ac"; }));
    EXPECT_TRUE(drive("windowsize 400 300", [] { return Screen::Width() == 400 && Screen::Height() == 300; }));

    raise(SIGINT);
    window.PollEvents();
    EXPECT_TRUE(Application::QuitRequested());
}

} // namespace

} // namespace Zeph::Engine
