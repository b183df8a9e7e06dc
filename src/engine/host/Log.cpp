/*
 * Writes each entry to standard error on the calling thread and then raises MessageReceived on the
 * main thread. Entries of the main thread are delivered within Write; those of other threads wait
 * in a queue under a mutex until the frame calls DeliverQueued. The two delivery flags are plain
 * bools, since only main-thread code sets them.
 */
#include "engine/host/Log.h"

#include "base/Escape.h"
#include "engine/host/Application.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Zeph::Engine::Log {
namespace {

struct Entry {
    LogType Type;
    String Text;
    String Stack;
};

std::atomic<int> exceptionCount = 0;
std::mutex queueMutex;
auto& queued = *new std::vector<Entry>();
bool isDelivering = false;
bool isDeliveringQueued = false;

void WriteException(LogType type, const std::exception& exception)
{
    const auto error = Zeph::Error::From(exception);
    Write(type, error.Summary(), error.StackTrace());
}

void Deliver(const Entry& entry)
{
    // An entry logged by a handler ends here, already written to standard error, so a handler that
    // logs cannot recurse. The same holds for the exception that Guard logs when a handler throws.
    if (isDelivering || !MessageReceived)
        return;
    isDelivering = true;
    Guard([&] { MessageReceived(entry.Text, entry.Stack, entry.Type); });
    isDelivering = false;
}

} // namespace

LogCallback& MessageReceived = *new LogCallback();

void Write(LogType type, const String& text, const String& stack)
{
    // Indexed by LogType, so both must keep the same order: Warning is 2 and gives "warning: ".
    static constexpr const char* Prefixes[] = {"error: ", "assertion: ", "warning: ", "", "exception: "};
    const String entry = Prefixes[static_cast<size_t>(type)] + text + (stack.IsEmpty() ? "" : "\n") + stack.Trim('\n');
    const std::string line = (EscapeControls(entry) + "\n").ToUtf8();
    std::fwrite(line.data(), 1, line.size(), stderr);
    exceptionCount += type == LogType::Exception ? 1 : 0;

    if (Application::IsMainThread())
        return Deliver({type, text, stack});
    const std::scoped_lock lock(queueMutex);
    queued.push_back({type, text, stack});
}

void Info(const String& text)
{
    Write(LogType::Log, text);
}

void Warning(const String& text)
{
    Write(LogType::Warning, text);
}

void Error(const String& text)
{
    Write(LogType::Error, text);
}

void Error(const std::exception& exception)
{
    WriteException(LogType::Error, exception);
}

void Exception(const std::exception& exception)
{
    WriteException(LogType::Exception, exception);
}

int ExceptionCount()
{
    return exceptionCount;
}

void DeliverQueued()
{
    std::unique_lock lock(queueMutex);
    // Taken out under the lock but delivered after it is released. A handler may take long, and
    // other threads could not log meanwhile.
    const std::vector<Entry> entries = std::exchange(queued, {});
    lock.unlock();
    isDeliveringQueued = true;
    for (const Entry& entry : entries)
        Deliver(entry);
    isDeliveringQueued = false;
}

bool IsDeliveringQueued()
{
    return isDeliveringQueued;
}

} // namespace Zeph::Engine::Log
