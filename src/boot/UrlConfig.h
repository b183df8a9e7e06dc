#pragma once

#include "base/String.h"

/// The URLs of the web services' pages. Main thread only.
namespace Zeph::UrlConfig {

/// On the platform's main server.
String CreateFullUrl(const String& php);
/// On the development server.
String CreateTestUrl(const String& php);

} // namespace Zeph::UrlConfig
