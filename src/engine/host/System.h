#pragma once

#include "base/String.h"

/// The desktop that the app runs on. Main thread only.
namespace Zeph::Engine::System {

/// Hands the URL to the user's browser. A failure is logged.
void OpenUrl(const String& url);

/// 32 hexadecimal digits that stay the same on this machine and tell nothing else about it.
String DeviceUniqueIdentifier();

} // namespace Zeph::Engine::System
