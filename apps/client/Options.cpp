/*
 * Turns the command line into filled options or an exit status. ParseOptions starts from defaults,
 * and the parser writes into that same object through references and callbacks. A value that a
 * callback refuses comes back as a parse error, printed in one line. Only after a good parse are
 * the gaps filled for a machine that has no display.
 */
#include "Options.h"

#include "base/Parse.h"
#include "base/Path.h"
#include "engine/render/texture/TextureFormat.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace Zeph::Client {
namespace {

/// Nobody could end a run that has no window because there is no display.
constexpr int FramesWithoutDisplay = 600;
constexpr double StepWithoutDisplay = 1.0 / 60;

void ReadSize(const std::string& text, Engine::Window::Options& window)
{
    // "750x1334" gives two sides. "750" and "1x2x3" do not, so the side counts as 0 and is refused
    // like a number out of range.
    const std::vector<String> sides = String(text).Split(u'x');
    const auto side = [&](size_t index) {
        const int pixels = sides.size() == 2 ? TryParseInt(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > Engine::MaxTextureSize)
            throw CLI::ValidationError(
                "--size", "expected WxH, each from 1 to " + std::to_string(Engine::MaxTextureSize));
        return pixels;
    };
    window.Width = side(0);
    window.Height = side(1);
    window.FitDesktop = false;
}

void ReadEntry(const String& text, Options& options)
{
    // The last dot separates, so a class may carry a namespace: "Game.Boot.Start" gives
    // "Game.Boot" and "Start". ".Start" and "Game." are refused, as one half would be empty.
    const int dot = text.LastIndexOf('.');
    if (dot < 1 || dot + 1 == text.Length())
        throw CLI::ValidationError("--entry", "expected CLASS.METHOD");
    options.EntryClass = text.Substring(0, dot);
    options.EntryMethod = text.Substring(dot + 1);
}

// The callback holds `value` by reference and runs during the parse, so the string must live until
// then. The option is returned so that callers can chain a check.
CLI::Option* AddText(CLI::App& app, const char* name, String& value, const char* type, const char* help)
{
    return app
        .add_option_function<std::string>(
            name, [&value](const std::string& text) { value = text; }, help)
        ->type_name(type);
}

void AddGameOptions(CLI::App& app, Options& options)
{
    // Static because the --mode callback reads it during the parse, after this function has
    // returned.
    static const std::map<std::string, String> appModes = {
        {"interpreted", "InterpretedHotFix"}, {"reflection", "ReflectionHotFix"}, {"none", "None"}};

    AddText(app, "--scripts", options.ScriptsFile, "FILE", "Run this assembly instead of the packed one")
        ->check(CLI::ExistingFile.description(""));
    app.add_option_function<std::string>(
           "--entry", [&](const std::string& text) { ReadEntry(text, options); }, "Where the game starts")
        ->type_name("CLASS.METHOD");
    // The membership check runs before the callback and refuses other names, so at() finds its
    // key.
    app.add_option_function<std::string>(
           "--mode", [&](const std::string& name) { options.AppMode = appModes.at(name); }, "The code loader")
        ->check(CLI::IsMember(appModes));
    AddText(app, "--server", options.ServerUrl, "URL", "The main server's base URL");
    AddText(app, "--app", options.ReadOnlyPath, "DIR", "The read-only directory, as zeph-pack wrote it")
        ->check(CLI::ExistingDirectory.description(""));
    AddText(app, "--data", options.WritablePath, "DIR", "The writable directory");
    // Departs from the take-the-last default: each --settings adds a file, in order. Without extra
    // arguments, one --settings takes one value and leaves the next word alone.
    app.add_option("--settings", options.SettingsFiles, "Values that override settings.json, key by key")
        ->type_name("FILE")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->allow_extra_args(false);
}

/// The folder that holds bin/.
String InstallPath()
{
    // Follows the link to the running program, so the working directory does not matter:
    // /opt/game/bin/zeph-client gives /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().string();
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv)
{
    Options options{.Window = {.FitDesktop = true},
        .ReadOnlyPath = Path::Combine(InstallPath(), "readonly"),
        .WritablePath = Path::Combine(InstallPath(), "data")};

    CLI::App app("Runs a Zeph game.");
    app.footer("./run also takes --hot-update: it keeps the app of the last plain run, and has the dev server offer\n"
               "the new build as a patch.");
    // Options copy these defaults when they are added, so this must come before the first of them.
    // A repeated option then keeps its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // One line, like the client's other refusals.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "zeph-client: " + std::string(error.what()) + "\n"; });
    AddGameOptions(app, options);
    app.add_flag("--headless", options.Window.Headless, "Draw without a window");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options.Window); }, "The screen size in pixels")
        ->type_name("WxH");
    app.add_option("--frames", options.Frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--fixed-step", options.FixedStep, "Advance the clock by this many seconds a frame, unthrottled")
        ->check(CLI::PositiveNumber);
    AddText(app, "--screenshot", options.ScreenshotFile, "FILE", "Save the last frame as a PNG file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; exit() prints the help or the complaint and
        // returns the status, 0 for help.
        return app.exit(error);
    }

    if (!options.Window.Headless && !Engine::Window::HasDisplay()) {
        options.Window.Headless = true;
        // A run with its own frame limit keeps its clock too. Otherwise 600 frames of 1/60 s make
        // ten seconds of game time, run unthrottled, unless --fixed-step was given.
        if (options.Frames == 0) {
            options.Frames = FramesWithoutDisplay;
            options.FixedStep = options.FixedStep > 0 ? options.FixedStep : StepWithoutDisplay;
        }
        if (options.ScreenshotFile.IsEmpty())
            options.ScreenshotFile = Path::Combine(InstallPath(), "screenshot.png");
    }
    return options;
}

} // namespace Zeph::Client
