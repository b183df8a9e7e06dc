/*
 * Formats each entry into one line and appends it to a size-capped file. _enable is a quick test
 * made without the lock; _mutex guards _file, and a missing file also stops a write. Init has to
 * open the file before entries are kept. A failure to open or append leads to TurnOff, after the
 * lock has been released.
 */
#include "core/diagnostics/GameLogger.h"

#include "base/DateTime.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/Escape.h"
#include "base/Format.h"
#include "engine/host/Log.h"
#include "resources/paths/FileStrategy.h"

namespace Zeph {
namespace {

std::mutex instanceMutex;

std::shared_ptr<GameLogger>& Current()
{
    // Never destroyed: socket threads may still write while the process exits.
    static auto* current = new std::shared_ptr(std::make_shared<GameLogger>());
    return *current;
}

} // namespace

std::shared_ptr<GameLogger> GameLogger::Instance()
{
    const std::scoped_lock lock(instanceMutex);
    return Current();
}

void GameLogger::SetInstance(std::shared_ptr<GameLogger> logger)
{
    if (!logger)
        throw ArgumentNullError("The logger cannot be null.");
    const std::scoped_lock lock(instanceMutex);
    // Callers that still hold the old logger keep it alive through their own pointer.
    Current() = std::move(logger);
}

void GameLogger::Init()
{
    const bool writable = Directory::Exists(FileStrategy::WritableDir());
    std::optional<String> problem;
    if (writable) {
        const std::scoped_lock lock(_mutex);
        try {
            _file.emplace(FileStrategy::WritableDir() + '/' + FileName, MaxFileSize);
        } catch (const IoError& error) {
            problem = error.Message();
        }
    }
    if (problem)
        return TurnOff(*problem);
    // Without a writable directory this is false, and the separator below is not written.
    _enable = writable;
    Write("------------------------------------------");
}

void GameLogger::Clear()
{
    const std::scoped_lock lock(_mutex);
    // _enable is left as it is: later writes are still formatted, then stop at the missing file.
    _file.reset();
}

String GameLogger::GetLog()
{
    const std::scoped_lock lock(_mutex);
    if (!_file)
        return {};
    return DecodeText(_file->TakeAll());
}

void GameLogger::WriteList(StringArg format, std::span<const Any> obj)
{
    if (!_enable)
        return;
    // Formatted outside the lock, since an argument's text may come from script code that logs.
    const DateTime now = DateTime::Now();
    const String line = Format("{0}{1}{2} {3}:{4}:{5} {6}\n", now.Year(), now.Month(), now.Day(), now.Hour(),
        now.Minute(), now.Second(), EscapeControls(obj.empty() ? String(format.View()) : FormatList(format, obj)));

    String problem;
    {
        const std::scoped_lock lock(_mutex);
        // The file can have gone since the test above, through Clear or another thread's failed
        // append.
        if (!_file)
            return;
        try {
            _file->Append(AsBytes(line.ToUtf8()));
            return;
        } catch (const IoError& error) {
            // Dropped under the lock, so that of the threads that write at once only one says so.
            _file.reset();
            problem = error.Message();
        }
    }
    TurnOff(problem);
}

void GameLogger::TurnOff(const String& problem)
{
    // Cleared before the warning, so that an entry written in response to it goes nowhere.
    _enable = false;
    Engine::Log::Warning("The debug log is off: " + problem);
}

} // namespace Zeph
