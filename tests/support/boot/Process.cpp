#include "support/boot/Process.h"

#include "base/Error.h"
#include "base/File.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>

namespace Zeph::Testing {

Process::Process(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), BuildDir() + "/bin/" + program);
    std::vector<char*> argv(arguments.size() + 1);
    std::transform(arguments.begin(), arguments.end(), argv.begin(), [](std::string& text) { return text.data(); });
    const int output = open(_folder.Write("output", "").c_str(), O_WRONLY | O_CLOEXEC);
    _id = fork();
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output);
    if (_id < 0)
        throw IoError(program + " could not be started.");
}

std::string Process::Output() const
{
    return File::ReadAllText(_folder / "output").ToUtf8();
}

bool Process::WaitForOutput(const std::string& text, std::chrono::milliseconds limit)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit;
    const auto hasCome = [&] { return Output().find(text) != std::string::npos; };
    while (!hasCome() && !HasEnded() && steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    return hasCome();
}

int Process::Wait()
{
    Reap(true);
    return _status.value();
}

void Process::Kill()
{
    if (!_status && kill(_id, SIGKILL) == 0)
        Reap(true);
}

void Process::Signal(int number)
{
    if (!Reap(false))
        kill(_id, number);
}

double Process::PeakMebibytes() const
{
    std::ifstream status("/proc/" + std::to_string(_id) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

bool Process::Reap(bool waits)
{
    if (int status = 0; !_status && waitpid(_id, &status, waits ? 0 : WNOHANG) == _id)
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return _status.has_value();
}

} // namespace Zeph::Testing
