#pragma once

/// SIGTERM and SIGINT ask the game to quit at the next frame. A frame may never come, when script code is stuck on the
/// main thread, so a second signal, or a first one that the game has not answered within a few seconds, ends the
/// process at once, with the status of that signal.
namespace Zeph::Client::StopSignals {

/// Takes both signals over, from the window library too. Once, after the window has opened.
void Install();

/// Whether a signal has asked the game to quit. Any thread.
bool HasAskedToQuit();

} // namespace Zeph::Client::StopSignals
