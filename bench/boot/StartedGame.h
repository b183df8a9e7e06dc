#pragma once

#include "base/String.h"

namespace Zeph::Bench {

/// Starts the packed sample game in this process, with `dataPath` as the writable directory, and steps frames until its
/// entry object runs. False when it does not start. Main thread only.
bool StartGameIn(const String& dataPath);

} // namespace Zeph::Bench
