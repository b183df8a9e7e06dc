/*
 * Runs the callback once on a press and then again and again while the button is held. Run stamps
 * the time of each call, and Update compares the time since then with a wait that depends on
 * _runTime, the number of repeats so far.
 */
#include "ui/pointer/LongPressButton.h"

#include "engine/host/Time.h"

#include <cmath>

namespace Zeph {

using namespace Engine;

Ref<LongPressButton> LongPressButton::SetCallback(const Action<>& callback)
{
    _callback = callback;
    return this;
}

Ref<LongPressButton> LongPressButton::SetStrategyFunc(const Func<float, int>& strategy)
{
    _strategy = strategy;
    return this;
}

void LongPressButton::OnPointerDown(PointerEventData&)
{
    _isPointerDown = true;
    _runTime = 0;
    Run();
}

void LongPressButton::Update()
{
    if (!_isPointerDown)
        return;
    // Without a strategy the waits shrink from exp(0) = 1 second to about 0.37 and then 0.14, so
    // the repeats speed up.
    const float wait = _strategy ? _strategy(_runTime) : std::exp(static_cast<float>(-_runTime));
    if (wait < Time::Now() - _timeRecord) {
        ++_runTime;
        Run();
    }
}

void LongPressButton::Run()
{
    _timeRecord = Time::Now();
    if (_callback)
        _callback();
}

} // namespace Zeph
