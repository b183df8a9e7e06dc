/*
 * Carries signals from the handler through a pipe to a detached thread, which works even while the
 * main thread is stuck. The first signal sets the flag that HasAskedToQuit reports; then a second
 * one, or five seconds without an exit, ends the process.
 */
#include "StopSignals.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace Zeph::Client::StopSignals {
namespace {

constexpr int AnswerMilliseconds = 5000;

std::atomic<bool> askedToQuit = false;
int pipeEnds[2] = {-1, -1};

void OnSignal(int number)
{
    // A handler may call only async-signal-safe functions; write is one.
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal that ends the process.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
}

/// Reads the next signal; 0 when none comes in time.
int NextSignal(int milliseconds)
{
    pollfd readable = {pipeEnds[0], POLLIN, 0};
    int ready = 0;
    while ((ready = poll(&readable, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    unsigned char byte = 0;
    return ready > 0 && read(pipeEnds[0], &byte, 1) == 1 ? byte : 0;
}

[[noreturn]] void EndWith(int number)
{
    std::fputs("zeph-client: the game did not stop when asked; ending it\n", stderr);
    // With the default action back, raise ends the process by the signal itself. _exit is the
    // fallback: 143 for SIGTERM, which is 15.
    std::signal(number, SIG_DFL);
    std::raise(number);
    _exit(128 + number);
}

void Watch()
{
    int first = 0;
    while ((first = NextSignal(-1)) == 0) {
    }
    askedToQuit = true;
    const int second = NextSignal(AnswerMilliseconds);
    EndWith(second != 0 ? second : first);
}

} // namespace

void Install()
{
    // The pipe must exist before the thread and the handlers use it. If it fails, both signals
    // keep their earlier handling.
    if (pipe(pipeEnds) != 0)
        return;
    std::thread(Watch).detach();
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool HasAskedToQuit()
{
    return askedToQuit;
}

} // namespace Zeph::Client::StopSignals
