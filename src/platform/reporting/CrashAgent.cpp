/*
 * Appends crash reports, one JSON object per line, to a size-capped file in the writable
 * directory. The configuration functions fill one shared record, and InitWithAppId fixes the time
 * from which reports are kept. Logged messages arrive through OnLog, once EnableExceptionHandler
 * has subscribed it, and explicit ones through ReportException. Both ways end in ReportCaught,
 * which writes the file.
 */
#include "platform/reporting/CrashAgent.h"

#include "base/CappedFile.h"
#include "base/DateTime.h"
#include "base/Json.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"

namespace Zeph::CrashAgent {

using namespace Engine;

namespace {

struct Configuration {
    String AppId;
    String Channel;
    String Version;
    String User;
    float Delay = 0;
    // Empty until InitWithAppId has run; reports before that are dropped.
    std::optional<double> StartTime;
    Severity AutoReportLevel = Severity::Error;
    bool AutoQuit = false;
    bool DebugMode = false;
} configuration;

Log::FailureWarning reportFailure;

Severity SeverityOf(LogType type)
{
    switch (type) {
    case LogType::Warning:
        return Severity::Warning;
    case LogType::Assert:
        return Severity::Assert;
    case LogType::Error:
        return Severity::Error;
    case LogType::Exception:
        return Severity::Exception;
    default:
        return Severity::Log;
    }
}

void OnLog(const String& text, const String& stack, LogType type)
{
    // The level itself still counts: at Assert, an assert is reported.
    if (SeverityOf(type) < configuration.AutoReportLevel)
        return;
    ReportCaught(type == LogType::Exception ? "UncaughtException" : "LoggedError", text, stack);
    // Comes after the report, so that it is written before the game quits.
    if (configuration.AutoQuit)
        Application::Quit();
}

} // namespace

void ConfigDefault(const String& channel, const String& version, const String& user, float delay)
{
    configuration.Channel = channel;
    configuration.Version = version;
    configuration.User = user;
    configuration.Delay = delay;
}

void ConfigDebugMode(bool enable)
{
    configuration.DebugMode = enable;
}

void InitWithAppId(const String& appId)
{
    configuration.AppId = appId;
    // Uses the delay as it is now, so ConfigDefault has to come first. At time 12.5 with a delay
    // of 10, reports are kept from 22.5 on.
    configuration.StartTime = Time::PreciseRealtime() + configuration.Delay;
}

void ConfigAutoReportLogLevel(Severity level)
{
    configuration.AutoReportLevel = level;
}

void ConfigAutoQuitApplication(bool autoQuit)
{
    configuration.AutoQuit = autoQuit;
}

void EnableExceptionHandler()
{
    // Removed first, so that a second call does not report each message twice.
    Log::MessageReceived -= &OnLog;
    Log::MessageReceived += &OnLog;
}

void SetUserId(const String& userId)
{
    configuration.User = userId;
}

void ReportException(const Error& error, const String& message)
{
    // Goes around OnLog, so neither the report level nor AutoQuit applies.
    ReportCaught(error.Summary(), message, error.StackTrace());
}

void ReportCaught(const String& name, const String& message, const String& stackTrace)
{
    // An early report is dropped, not kept for later.
    if (!configuration.StartTime || Time::PreciseRealtime() < *configuration.StartTime)
        return;
    const Json report{{"time", DateTime::UtcNow().ToString()}, {"appId", configuration.AppId},
        {"channel", configuration.Channel}, {"version", configuration.Version}, {"user", configuration.User},
        {"name", name}, {"message", message}, {"stack", stackTrace}};
    // Just an IoError is handled here; other exceptions reach the caller.
    try {
        // Opened for each report, so that one still lands after the writable directory has been emptied.
        CappedFile(Application::WritablePath() + '/' + String(ReportsFileName), MaxReportsSize)
            .Append(AsBytes((ToJsonText(report) + "\n").ToUtf8()));
    } catch (const IoError& error) {
        // Full storage would otherwise say so at every error that the game logs.
        reportFailure.Failed("Can't write crash reports: " + error.Message());
        return;
    }
    reportFailure.Succeeded();
    if (configuration.DebugMode)
        Log::Info("Reported " + name);
}

} // namespace Zeph::CrashAgent
