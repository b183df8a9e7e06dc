#pragma once

#include "base/Delegate.h"
#include "base/String.h"

#include <atomic>
#include <exception>

/// Relays crash reports to the sink, on the main thread. A report raised there goes out at once, or is dropped while
/// there is no sink; one from another thread waits for Update.
namespace Zeph::BugReport {

/// The sink, which takes a report's name, message and stack text. Main thread only.
inline Action<String, String, String> ReportCall;

/// The main thread's CurrentThreadId. Until it is set, every report waits for Update.
inline std::atomic<int> MainThreadId = -1;
int CurrentThreadId();

/// Logs and reports an error, with `at` as its stack or else the caller's own. Any thread.
void Error(const String& error, const String& at = {});

/// Reports an exception and its causes. `message` comes back empty, or says why nothing was reported. Any thread.
void FallbackReport(const std::exception_ptr& exceptiono, String& message, String& stackTrace);

/// Delivers the waiting reports; once per frame on the main thread. A sink that throws loses the rest of them.
void Update();

} // namespace Zeph::BugReport
