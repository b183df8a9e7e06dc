#pragma once

#include "base/String.h"

/// Carries the native side's messages over to the main thread.
namespace Zeph::NativeMessages {

/// Any thread.
void Post(String objectName, String message, String argument);

/// Sends what has been posted, in order. A message that nothing receives is logged.
void Deliver();

} // namespace Zeph::NativeMessages
