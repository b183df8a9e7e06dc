/*
 * Turns elapsed time into progress: `EvaluateEase` settles both ends, then passes the fraction to
 * an ease-in curve, from which `Out` and `InOut` derive the other forms.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Zeph::Engine {
namespace {

using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Quad(float t)
{
    return t * t;
}
float Cubic(float t)
{
    return t * t * t;
}

// Mirrors the curve: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}
// Joins two half-size copies at 0.5: `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EvaluateEase(Ease ease, float time, float duration)
{
    // Written as a negation so that NaN also counts as complete. Past both checks, 0 < time <
    // duration, so the division is sound.
    if (!(time < duration))
        return 1;
    if (time <= 0)
        return 0;
    const float t = time / duration;
    switch (ease) {
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    default:
        return t;
    }
}

} // namespace Zeph::Engine
