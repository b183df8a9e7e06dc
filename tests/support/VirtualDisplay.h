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
    Engine::Color32 Pixel(int x, int y) const
    {
        const Bytes file = File::ReadAllBytes(_folder / "Xvfb_screen0");
        const uint8_t* pixel = &file.at(file.size() - 4 * (800 * (600 - y) - x));
        return {pixel[2], pixel[1], pixel[0]};
    }

private:
    TempDir _folder;
    pid_t _server = 0;
};

} // namespace Zeph::Testing
