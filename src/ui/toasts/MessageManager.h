#pragma once

#include "ui/toasts/Hint.h"

/// The queue of toasts: each starts at least half a second after the one before. They come from a pool under a root
/// that survives scene changes. Main thread only.
namespace Zeph::MessageManager {

/// Fills the pool. `Show` does it when needed.
void Init();

/// Shows a translated message, which is formatted only when there are arguments.
Engine::Ref<Hint> Show(const String& msg, const std::vector<Any>& format = {});

/// Shows nothing.
inline void ShowCritical(int /*rate*/) {}

/// Removes every toast, shown or pooled, and their root.
void Destroy();

} // namespace Zeph::MessageManager
