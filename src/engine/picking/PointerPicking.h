#pragma once

namespace Zeph::Engine {

/// Turns this frame's state of the primary pointer into calls of `PointerPressHandler` components.
void UpdatePointerPicking();

} // namespace Zeph::Engine
