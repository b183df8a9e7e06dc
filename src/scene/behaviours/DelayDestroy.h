#pragma once

#include "base/Delegate.h"
#include "engine/object/Component.h"

namespace Zeph {

/// Destroys its object some time after it starts.
class DelayDestroy final : public Engine::Component {
public:
    /// Counts only before the component starts. `delay` is in scaled seconds; `callback` may be unset.
    Engine::Ref<DelayDestroy> SetDelay(float delay, const Action<>& callback);

protected:
    void Start() override { StartRoutine(DestroyAfter(_delay, _callback)); }

private:
    Engine::Routine DestroyAfter(float delay, Action<> callback);

    float _delay = 0;
    Action<> _callback;
};

} // namespace Zeph
