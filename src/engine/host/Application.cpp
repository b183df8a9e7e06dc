/*
 * Keeps the application's global state in plain variables without locking, behind functions that
 * read and set them. Most setters only store, while changes of focus and pause are also passed on
 * to Lifecycle. Quit merely raises a flag to be polled through QuitRequested; the teardown itself
 * happens in Shutdown.
 */
#include "engine/host/Application.h"

#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/Scene.h"

#include <thread>

namespace Zeph::Engine::Application {
namespace {

// Taken during static initialization, so the thread that initializes the program's globals counts
// as the main one.
const std::thread::id mainThread = std::this_thread::get_id();
bool playing = true;
String writablePath;
String readOnlyPath;
NetworkReachability reachable = NetworkReachability::LocalAreaNetwork;
int targetFrameRate = -1;
bool focused = true;
bool paused = false;
bool quitRequested = false;

} // namespace

bool IsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

bool IsPlaying()
{
    return playing;
}

void SetPlaying(bool isPlaying)
{
    playing = isPlaying;
}

const String& WritablePath()
{
    return writablePath;
}

void SetWritablePath(String path)
{
    writablePath = std::move(path);
}

const String& ReadOnlyPath()
{
    return readOnlyPath;
}

void SetReadOnlyPath(String path)
{
    readOnlyPath = std::move(path);
}

NetworkReachability InternetReachability()
{
    return reachable;
}

void SetInternetReachability(NetworkReachability reachability)
{
    reachable = reachability;
}

int TargetFrameRate()
{
    return targetFrameRate;
}

void SetTargetFrameRate(int rate)
{
    targetFrameRate = rate;
}

bool IsFocused()
{
    return focused;
}

void SetFocused(bool isFocused)
{
    // The new value is stored before anyone is told, so handlers already read it, and repeating
    // the same value tells no one.
    if (std::exchange(focused, isFocused) != isFocused)
        Lifecycle::TellFocus(isFocused);
}

bool IsPaused()
{
    return paused;
}

void SetPaused(bool isPaused)
{
    if (std::exchange(paused, isPaused) != isPaused)
        Lifecycle::TellPause(isPaused);
    // A paused app may be killed without notice.
    if (isPaused)
        Log::Guard(Preferences::Save);
}

void Quit()
{
    quitRequested = true;
}

bool QuitRequested()
{
    return quitRequested;
}

void Shutdown()
{
    // Objects hear of the quit while they still exist. Preferences are saved last, so that values
    // set during the teardown are included.
    Lifecycle::TellQuit();
    for (const Ref<SceneObject>& root : Scene::Roots())
        DestroyImmediate(root);
    Object::FinishDestruction();
    Log::Guard(Preferences::Save);
}

} // namespace Zeph::Engine::Application
