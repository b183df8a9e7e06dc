#pragma once

#include "base/Delegate.h"
#include "engine/input/events/Handlers.h"
#include "engine/object/Component.h"

namespace Zeph {

/// Runs a callback when it is pressed, and again and again while it is held. Main thread only.
class LongPressButton final : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler {
public:
    Engine::Ref<LongPressButton> SetCallback(const Action<>& callback);

    /// The function gives the seconds to wait after n repeats. Without one that is e to the power of -n.
    Engine::Ref<LongPressButton> SetStrategyFunc(const Func<float, int>& strategy);

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData&) override { _isPointerDown = false; }

protected:
    /// It will not hear of the release.
    void OnDisable() override { _isPointerDown = false; }
    void Update() override;

private:
    void Run();

    Action<> _callback;
    Func<float, int> _strategy;
    bool _isPointerDown = false;
    float _timeRecord = 0;
    int _runTime = 0;
};

} // namespace Zeph
