#pragma once

#include "engine/object/Component.h"

namespace Zeph::Engine {

/// Calls the components' handlers on behalf of the frame and the application. Main thread.
class Lifecycle {
public:
    enum Pass { UpdatePass, LateUpdatePass };

    /// Puts a component that has become live into the passes, or takes out one that no longer is.
    static void Track(Component& component);
    static void Leave(Component& component, Pass pass);

    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();

    static void TellFocus(bool hasFocus);
    static void TellPause(bool isPaused);
    static void TellQuit();

private:
    template <void (Component::*Handler)()>
    static void Run(Pass pass);
    template <class Tell>
    static void TellAll(Tell tell);
};

} // namespace Zeph::Engine
