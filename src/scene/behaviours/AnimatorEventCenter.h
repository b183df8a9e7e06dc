#pragma once

#include "base/Delegate.h"
#include "engine/object/Component.h"

namespace Zeph {

/// Passes the events of its object's animation clips on to game code.
class AnimatorEventCenter final : public Engine::Component {
public:
    /// Replaces any earlier callback.
    void RegisterEventCallback(const Action<String>& callback) { _callback = callback; }

    /// The message that clip events name.
    void OnFrameEventCallback(const String& actionName)
    {
        if (_callback)
            _callback(actionName);
    }

protected:
    void OnDestroy() override { _callback = nullptr; }

private:
    Action<String> _callback;
};

} // namespace Zeph
