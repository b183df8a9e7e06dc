#pragma once

#include "support/Paths.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Zeph::Testing {

/// A program of this build that runs beside the test, and is killed if it outlasts this object.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);
    ~Process() { Kill(); }

    /// What it has written to its standard output and error so far.
    std::string Output() const;
    /// False when the text has not come by the time it ends or `limit` has passed.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::minutes(2));
    /// Its exit status; negative when a signal ended it.
    int Wait();
    bool HasEnded() { return Reap(false); }
    /// Gives it no chance to tidy up.
    void Kill();
    /// Sends it a signal, unless it has ended.
    void Signal(int number);
    /// The most memory it has had resident so far. It must still be running.
    double PeakMebibytes() const;

private:
    bool Reap(bool waits);

    TempDir _folder;
    int _id = 0;
    std::optional<int> _status;
};

/// The assembly that Game.cs was compiled to, for "Shipped" or "Patched".
inline std::string GameAssembly(const std::string& edition)
{
    return BuildDir() + "/tests/support/boot/" + edition + "/__Scripts.dll";
}

} // namespace Zeph::Testing
