#pragma once

#include "base/Settings.h"

/// The constants of this build. Sizes are in layout units. Main thread only for MaxHeight.
namespace Zeph::FrameworkConfig {

/// The project's path segment in the URLs of web services.
constexpr StringView ProjectName = u"q27main/ovx";

constexpr int MaxFps = 60;
constexpr float FixedDeltaTime = 0.033f;

constexpr bool IsPortrait = true;
constexpr int DesignWidth = 750;
constexpr int DesignHeight = 1334;
/// The longest accepted long side of the screen, outside the login screen and on it. Script code may set the first.
inline int MaxHeight = 1502;
constexpr int LoginHeight = 1625;

/// The base URL of the development server.
inline String LocalMainServer()
{
    return Settings::Get("servers.development");
}

} // namespace Zeph::FrameworkConfig
