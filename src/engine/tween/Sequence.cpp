/*
 * Plays tweens one after another on one time line. Appending records when each starts and ends and
 * marks it as nested, so the general pass skips it and `Apply` drives it with its local time
 * instead.
 */
#include "engine/tween/Sequence.h"

#include "base/Error.h"

namespace Zeph::Engine {

std::shared_ptr<Sequence> Sequence::Append(const std::shared_ptr<Tween>& tween)
{
    if (!tween)
        throw ArgumentNullError("Cannot append null to a sequence.");
    if (tween.get() == this || tween->_started || tween->_nested)
        throw InvalidOperationError("Only a tween that has not started and is in no sequence can be appended.");
    const float start = _duration;
    // May throw, so it comes before the tween is marked. Appending 2 seconds to a sequence of 3
    // gives a step from 3 to 5.
    std::shared_ptr<Sequence> self = AppendInterval(tween->_duration);
    tween->_nested = true;
    _steps.push_back({start, _duration, tween});
    return self;
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds)
{
    // A parent has already stored the end of this sequence in its step, so a later change of
    // length would not reach it.
    if (_started || _nested)
        throw InvalidOperationError("A sequence that has started or is part of another cannot be changed.");
    _duration += seconds > 0 ? seconds : 0;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendCallback(const TweenCallback& callback)
{
    // An empty sequence lasts no time, so it completes, and calls back, as soon as `Apply` reaches
    // its start.
    return Append(std::make_shared<Sequence>()->OnComplete(callback));
}

void Sequence::Apply(float time)
{
    // One long frame may finish several steps. Those that are done are visited again, but
    // `AdvanceTo` returns at once for an inactive tween.
    for (size_t i = 0; i < _steps.size() && _steps[i].Start <= time; ++i) {
        // A copy, since a callback that kills the sequence drops its steps.
        const Step step = _steps[i];
        step.Change->AdvanceTo(time >= step.End ? step.Change->_duration : time - step.Start);
    }
}

void Sequence::Release()
{
    for (const Step& step : std::exchange(_steps, {}))
        step.Change->End();
}

} // namespace Zeph::Engine
