#pragma once

#include "base/Delegate.h"
#include "base/String.h"

/// The text clipboard: the system's once the window has set the hooks, and until then one of this process's own.
/// Main thread only.
namespace Zeph::Engine::Clipboard {

inline Func<String> ReadHook;
inline Action<String> WriteHook;

String Text();
void SetText(const String& text);

} // namespace Zeph::Engine::Clipboard
