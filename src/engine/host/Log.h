#pragma once

#include "base/Delegate.h"
#include "base/Error.h"

#include <atomic>

namespace Zeph::Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Takes the text, the stack and the type of an entry.
using LogCallback = Delegate<void(String, String, LogType), struct LogCallbackName>;

/// The engine log, which goes to standard error. Any thread may write to it.
namespace Log {

/// Raised on the main thread: at once for its own entries, and in the next frame for those of other threads. What a
/// handler logs raises nothing.
extern LogCallback& MessageReceived;

void Write(LogType type, const String& text, const String& stack = {});
void Info(const String& text);
void Warning(const String& text);
void Error(const String& text);
/// An exception that its catcher has dealt with: its summary as an error, with its stack (a script's names file and
/// line), but not counted among the exceptions.
void Error(const std::exception& exception);
void Exception(const std::exception& exception);

/// How many exceptions have been logged.
int ExceptionCount();

/// Raises MessageReceived for the entries of other threads. The frame calls it.
void DeliverQueued();

/// Tells a handler that its entry came from another thread.
bool IsDeliveringQueued();

/// Says once that something keeps failing, such as a write to full storage, rather than at every attempt, and again
/// only after it has worked in between. Any thread.
class FailureWarning {
public:
    /// Logs `text` as a warning unless this failure has already been said.
    void Failed(const String& text)
    {
        if (!_said.exchange(true))
            Warning(text);
    }
    void Succeeded() { _said = false; }

private:
    std::atomic<bool> _said = false;
};

/// Runs `body`; an exception goes to the log instead of the caller. Says whether it ran to its end.
template <class Body>
bool Guard(Body&& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

} // namespace Log
} // namespace Zeph::Engine
