#pragma once

#include "Options.h"

namespace Zeph::Client {

/// Steps and shows frames, at the game's frame rate or by the fixed step, until the game quits or the options' number
/// of frames has run. Says on standard error when the first frame has been shown.
void RunFrameLoop(Engine::Window& window, const Options& options);

} // namespace Zeph::Client
