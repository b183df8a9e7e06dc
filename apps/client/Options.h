#pragma once

#include "engine/host/Window.h"

#include <variant>

namespace Zeph::Client {

/// What the command line asks for.
struct Options {
    Engine::Window::Options Window;
    String ReadOnlyPath;
    String WritablePath;
    /// A later one overrides an earlier one.
    std::vector<std::string> SettingsFiles;
    String ServerUrl;
    String ScriptsFile;
    /// These are empty where the start scene's own values hold.
    String EntryClass;
    String EntryMethod;
    String AppMode;
    String ScreenshotFile;
    /// 0 runs until the game quits.
    int Frames = 0;
    /// 0 follows the real clock.
    double FixedStep = 0;
};

/// The options, or the status to exit with after help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace Zeph::Client
