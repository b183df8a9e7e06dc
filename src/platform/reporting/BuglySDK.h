#pragma once

#include "base/Delegate.h"
#include "base/Error.h"

/// Sets the crash-report agent up for this build, and passes the player and explicit reports on. Main thread only.
namespace Zeph::BuglySDK {

/// Gives the content version. Start-up installs it.
inline Func<String> GetVersion;

/// Does its work once; after a failure it can be tried again. The application id comes from the settings.
void Init(bool isOverSea);

void SetUid(const String& uid);
void ReportException(const Error& error, const String& message);

} // namespace Zeph::BuglySDK
