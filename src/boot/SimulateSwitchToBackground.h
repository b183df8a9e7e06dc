#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Imitates the app leaving and re-entering the foreground, for debug controls to call. Only the components are told;
/// the app's own state stays, and so do the sockets, whose manager does nothing on a pause. Main thread only.
class SimulateSwitchToBackground final : public Engine::Component {
public:
    void SendApplicationPauseMessage(bool isPause);
    void SendApplicationFocusMessage(bool isFocus);
    void SendEnterBackgroundMessage();
    /// Scenes depend on the spelling.
    void SendEnterFoegroundMessage();
};

} // namespace Zeph
