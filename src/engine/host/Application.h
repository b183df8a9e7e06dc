#pragma once

#include "base/String.h"

namespace Zeph::Engine {

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

/// The state of the app, which the host sets. Main thread, except that any thread may read the paths.
namespace Application {

/// Whether this is the thread that ran `main`.
bool IsMainThread();

/// False in a tool that loads the engine without running a game.
bool IsPlaying();
void SetPlaying(bool isPlaying);

const String& WritablePath();
void SetWritablePath(String path);
const String& ReadOnlyPath();
void SetReadOnlyPath(String path);

NetworkReachability InternetReachability();
void SetInternetReachability(NetworkReachability reachability);

/// Frames per second; not above 0 for the host's own choice.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// A change of either is passed on to the components of active objects.
bool IsFocused();
void SetFocused(bool isFocused);
bool IsPaused();
void SetPaused(bool isPaused);

/// Asks the host to end after this frame.
void Quit();
bool QuitRequested();

/// Tells the components that the app ends, and then destroys every scene object. The host calls it last.
void Shutdown();

} // namespace Application
} // namespace Zeph::Engine
