#pragma once

#include "base/Any.h"
#include "base/Error.h"
#include "base/Format.h"

/// Dumps and stopwatches for developers. Main thread only.
namespace Zeph::ZPDebug {

/// An indented description of a value, its elements and its bound fields; Engine::Box makes an Any of any native value.
/// An object that is met again inside itself is shown as "{ ... }".
String DumpAsString(const Any& obj, const String& hint);
/// Left out of release builds: does nothing.
inline void Dump(const Any& /*obj*/, const String& /*hint*/) {}

/// Starts the stopwatch of that number.
void TimeStart(int index);
/// Seconds of real time since the stopwatch was started, or since start-up if it never was. `msg` is not used.
float TimeEnd(int index, const String& msg);

template <class... Args>
[[noreturn]] void Error(StringArg msg, const Args&... p)
{
    throw Zeph::Error(Format(msg, p...));
}

} // namespace Zeph::ZPDebug
