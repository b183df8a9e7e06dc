/*
 * Configures CrashAgent once for this build and forwards the player's id and explicit reports to
 * it.
 */
#include "platform/reporting/BuglySDK.h"

#include "base/Settings.h"
#include "platform/PlatformSdk.h"
#include "platform/reporting/CrashAgent.h"

namespace Zeph::BuglySDK {

void Init(bool isOverSea)
{
    static bool hasInited = false;
    if (hasInited)
        return;
    const String channel = PlatformSdk::GetInstance()->GetChannel().value_or("");
    // GetVersion must be installed by now. The empty user replaces an id set earlier, so SetUid
    // belongs after Init.
    CrashAgent::ConfigDefault(channel, GetVersion(), {}, 0);
    CrashAgent::ConfigDebugMode(false);
    CrashAgent::InitWithAppId(Settings::Get(isOverSea ? "crashAppIdOverseas" : "crashAppId"));
    CrashAgent::ConfigAutoReportLogLevel(CrashAgent::Severity::Assert);
    CrashAgent::ConfigAutoQuitApplication(false);
    CrashAgent::EnableExceptionHandler();
    // Set last, so that an Init that threw runs again in full.
    hasInited = true;
}

void SetUid(const String& uid)
{
    CrashAgent::SetUserId(uid);
}

void ReportException(const Error& error, const String& message)
{
    CrashAgent::ReportException(error, message);
}

} // namespace Zeph::BuglySDK
