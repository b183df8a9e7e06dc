#pragma once

#include "base/Any.h"

/// Diagnostics that release builds leave out: every call does nothing, and no assertion fails.
namespace Zeph::Debug {

/// The optional context is an engine object.
template <class... Context>
void Log(const Any& /*message*/, const Context&...)
{
}

template <class... Context>
void LogWarning(const Any& /*message*/, const Context&...)
{
}

template <class... Context>
void LogError(const Any& /*message*/, const Context&...)
{
}

template <class... Args>
void LogFormat(StringArg /*format*/, const Args&...)
{
}

template <class... Args>
void LogWarningFormat(StringArg /*format*/, const Args&...)
{
}

template <class... Args>
void LogErrorFormat(const Any& /*message*/, const Args&...)
{
}

inline void ClearDeveloperConsole() {}

inline void Assert(bool /*b*/, StringArg /*msg*/) {}

} // namespace Zeph::Debug
