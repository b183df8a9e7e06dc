#pragma once

#include "base/Error.h"

/// Stands in for a crash-report service's agent: each report becomes a line of JSON in the file "CrashReports" of the
/// writable directory, which keeps the newest reports up to MaxReportsSize. Reports made before `InitWithAppId` are
/// dropped. Main thread only.
namespace Zeph::CrashAgent {

/// The file of reports, below the writable directory.
constexpr StringView ReportsFileName = u"CrashReports";

constexpr size_t MaxReportsSize = 4 << 20;

enum class Severity { Log, Debug, Info, Warning, Assert, Error, Exception };

/// `delay` is the number of seconds after `InitWithAppId` for which reports are still dropped.
void ConfigDefault(const String& channel, const String& version, const String& user, float delay);

/// Has each report also announced in the engine log.
void ConfigDebugMode(bool enable);

void InitWithAppId(const String& appId);

/// From which severity on the entries of the engine log are reported, and whether the app then quits.
void ConfigAutoReportLogLevel(Severity level);
void ConfigAutoQuitApplication(bool autoQuit);

/// Starts listening to the engine log.
void EnableExceptionHandler();

void SetUserId(const String& userId);

void ReportException(const Error& error, const String& message);

/// The sink of `BugReport`.
void ReportCaught(const String& name, const String& message, const String& stackTrace);

} // namespace Zeph::CrashAgent
