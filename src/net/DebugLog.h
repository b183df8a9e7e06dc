#pragma once

#include "core/diagnostics/GameLogger.h"

namespace Zeph {

/// Writes a line to the debug log file. Any thread; allocates nothing while that log is off.
template <class... Args>
void DebugLog(StringView format, const Args&... args)
{
    GameLogger::Instance()->Write(format, args...);
}

} // namespace Zeph
