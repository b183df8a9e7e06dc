#pragma once

#include "base/Error.h"
#include "base/File.h"
#include "engine/math/Color.h"
#include "support/Paths.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace Zeph::Testing {

/// An X server of the test's own, which keeps its screen in a file.
class VirtualDisplay {
public:
    /// The screen's size in pixels.
    explicit VirtualDisplay(int width = 800, int height = 600) : _width(width), _height(height)
    {
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        int ends[2];
        if (pipe(ends) != 0 || (_server = fork()) < 0)
            throw IoError("Xvfb could not be started.");
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", screen.c_str(),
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
    Engine::Color32 Pixel(int x, int y) const
    {
        const Bytes file = File::ReadAllBytes(_folder / "Xvfb_screen0");
        const uint8_t* pixel = &file.at(file.size() - 4 * (static_cast<size_t>(_width) * (_height - y) - x));
        return {pixel[2], pixel[1], pixel[0]};
    }

private:
    int _width;
    int _height;
    TempDir _folder;
    pid_t _server = 0;
};

} // namespace Zeph::Testing
