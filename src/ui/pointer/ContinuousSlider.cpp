/*
 * Moves the shown value towards a target over time. SetValue stores the target, the distance and
 * the duration, and Update then works out the shown value from the time elapsed. JumpToValue ends
 * the glide at once by setting that time to the full duration.
 */
#include "ui/pointer/ContinuousSlider.h"

#include "engine/host/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"

namespace Zeph {

using namespace Engine;

void ContinuousSlider::SetValue(float value)
{
    _easedTime = 0;
    _destValue = value;
    _deltaValue = value - Value();
    const float range = MaxValue() - MinValue();
    // The time grows with the distance but is at least MinDelta: over a range of 10 with the
    // defaults, a step of 8 takes 2 * 8 / 10 = 1.6 seconds, and a step of 2 takes 1 instead of
    // 0.4. An empty range avoids the division.
    _duration = std::max(MinDelta, range > 0 ? MaxTime * std::abs(_deltaValue) / range : 0);
}

void ContinuousSlider::JumpToValue(float jumpValue)
{
    if (!Mathf::Approximately(jumpValue, -1))
        SetValue(jumpValue);
    // A target outside the range is never reached, and its glide must not start over.
    _easedTime = _duration;
    Set(_destValue.value_or(Value()), true);
}

void ContinuousSlider::OnEnable()
{
    Slider::OnEnable();
    if (JumpOnEnable)
        JumpToValue();
}

void ContinuousSlider::Update()
{
    if (!_destValue || Mathf::Approximately(Value(), *_destValue))
        return;
    _easedTime += Time::DeltaTime();
    const float done = EvaluateEase(Easing ? Ease::OutCubic : Ease::Linear, std::min(_easedTime, _duration), _duration);
    // Counts back from the target: going from 2 to 10, a done of 0.25 gives 10 - 0.75 * 8 = 4.
    Set(*_destValue - (1 - done) * _deltaValue, true);
}

} // namespace Zeph
