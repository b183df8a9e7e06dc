#pragma once

#include "platform/IPlatform.h"

namespace Zeph {

enum class PlatformType { Local, Android, Ios };

/// Holds the one platform object. Main thread only.
namespace PlatformSdk {

/// What `GetInstance` makes: `Android`, unless the host has set another before start-up.
PlatformType GetPlatformType();
void SetPlatformType(PlatformType type);

std::shared_ptr<IPlatform> GetInstance();

/// Replaces the platform object by a new one. After a failure the old one stays.
std::shared_ptr<IPlatform> Switch(PlatformType type);

} // namespace PlatformSdk
} // namespace Zeph
