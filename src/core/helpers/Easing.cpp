/*
 * Computes each easing curve and its derivative together, as a Sample on the unit range. A few
 * basic curves are written out, and the templates Reversed and InOut derive the other variants
 * from them. ValueOf and SlopeOf pick a curve from a table by its EaseType and scale it to `start`
 * and `end`; the named functions and the delegates both end there. The table must keep the order
 * of ZEPH_EASING_CURVES, so a new curve needs an entry at the same place in both.
 */
#include "core/helpers/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zeph::Easing {
namespace {

constexpr double Pi = std::numbers::pi;

/// A point of a curve from 0 to 1, with its slope.
struct Sample {
    double Value;
    double Slope;
};

using Curve = Sample (*)(double);

template <int Degree>
Sample Power(double t)
{
    return {std::pow(t, Degree), Degree * std::pow(t, Degree - 1)};
}

Sample Sine(double t)
{
    return {1 - std::cos(t * Pi / 2), Pi / 2 * std::sin(t * Pi / 2)};
}

Sample Expo(double t)
{
    // The value is 2^-10 at t = 0, about 0.001, and exactly 1 at t = 1. An exponential's slope is
    // the value times its rate, here 10 ln 2.
    const double value = std::exp2(10 * (t - 1));
    return {value, 10 * NATURAL_LOG_OF_2 * value};
}

Sample Circ(double t)
{
    const double root = std::sqrt(1 - t * t);
    // The quarter circle ends vertically, so the slope grows without bound towards t = 1.
    return {1 - root, t / root};
}

Sample Overshoot(double t, double s)
{
    // The value is below 0 until t = s / (s + 1), about 0.63 for s = 1.70158, and reaches 1 at t =
    // 1 for any s. The slope is the derivative of (s + 1)t^3 - st^2.
    return {t * t * ((s + 1) * t - s), t * (3 * (s + 1) * t - 2 * s)};
}

Sample Back(double t)
{
    return Overshoot(t, 1.70158);
}

Sample WideBack(double t)
{
    return Overshoot(t, 1.70158 * 1.525);
}

Sample Elastic(double t)
{
    constexpr double Period = 0.3;
    constexpr double Frequency = 2 * Pi / Period;
    const double phase = (t - 1 - Period / 4) * Frequency;
    const Sample decay = Expo(t);
    // The formula gives about -0.0005 at t = 0, so both ends are pinned to their exact values. The
    // slope follows from the product rule and is not pinned.
    return {t == 0 || t == 1 ? t : -decay.Value * std::sin(phase),
        -decay.Slope * std::sin(phase) - decay.Value * Frequency * std::cos(phase)};
}

Sample BounceOut(double t)
{
    // This is 2.75 squared, which makes the arcs meet at 1. The first ends with u = 1 / 2.75 and
    // gives 1; the second starts with u = -0.5 / 2.75 and gives 0.25 + 0.75 = 1.
    constexpr double Factor = 7.5625;
    const auto arc = [t](double offset, double lift) {
        const double u = t - offset / 2.75;
        return Sample{Factor * u * u + lift, 2 * Factor * u};
    };
    if (t < 1 / 2.75)
        return arc(0, 0);
    if (t < 2 / 2.75)
        return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

/// Turns an in-curve into its out-curve, and the other way round.
template <Curve Original>
Sample Reversed(double t)
{
    const Sample sample = Original(1 - t);
    // The slope keeps its sign, because the minus from 1 - t and the minus before the value cancel
    // out.
    return {1 - sample.Value, sample.Slope};
}

template <Curve In>
Sample InOut(double t)
{
    // Each half runs at double speed and half height, so the slope needs no factor. For Power<2>
    // at t = 0.75, Reversed gets 0.5 and returns 0.75, which becomes 0.375 + 0.5 = 0.875.
    const Sample half = t < 0.5 ? In(2 * t) : Reversed<In>(2 * t - 1);
    return {half.Value / 2 + (t < 0.5 ? 0 : 0.5), half.Slope};
}

Sample Straight(double t)
{
    return {std::clamp(t, 0.0, 1.0), 1};
}

Sample Springy(double progress)
{
    // Besides holding the ends, the clamp keeps 1 - t from going negative, for which the
    // fractional powers below would give NaN.
    const double t = std::clamp(progress, 0.0, 1.0);
    const double angle = t * Pi * (0.2 + 2.5 * t * t * t);
    const double angleSlope = Pi * (0.2 + 10 * t * t * t);
    const double swing = std::sin(angle) * std::pow(1 - t, 2.2) + t;
    const double swingSlope =
        std::cos(angle) * angleSlope * std::pow(1 - t, 2.2) - 2.2 * std::sin(angle) * std::pow(1 - t, 1.2) + 1;
    const double gain = 1 + 1.2 * (1 - t);
    return {swing * gain, swingSlope * gain - 1.2 * swing};
}

// In the order of EaseType.
// clang-format off
constexpr Curve Curves[] = {
    Power<2>, Reversed<Power<2>>, InOut<Power<2>>,
    Power<3>, Reversed<Power<3>>, InOut<Power<3>>,
    Power<4>, Reversed<Power<4>>, InOut<Power<4>>,
    Power<5>, Reversed<Power<5>>, InOut<Power<5>>,
    Sine, Reversed<Sine>, InOut<Sine>,
    Expo, Reversed<Expo>, InOut<Expo>,
    Circ, Reversed<Circ>, InOut<Circ>,
    Straight, Springy,
    Reversed<BounceOut>, BounceOut, InOut<Reversed<BounceOut>>,
    Back, Reversed<Back>, InOut<WideBack>,
    Elastic, Reversed<Elastic>, InOut<Elastic>,
};
// clang-format on

float ValueOf(EaseType type, float start, float end, float value)
{
    // std::lerp extrapolates, so curves that leave the range 0 to 1 also leave `start` to `end`.
    // The table index is not checked here; Bind does that for numbers from outside.
    return static_cast<float>(std::lerp(double{start}, double{end}, Curves[static_cast<int>(type)](value).Value));
}

float SlopeOf(EaseType type, float start, float end, float value)
{
    return static_cast<float>((end - start) * Curves[static_cast<int>(type)](value).Slope);
}

Function Bind(decltype(&ValueOf) evaluate, EaseType type)
{
    // The cast turns a negative number into a huge one, so one comparison rejects both sides.
    if (static_cast<size_t>(type) >= std::size(Curves))
        return nullptr;
    return [=](float s, float e, float v) { return evaluate(type, s, e, v); };
}

} // namespace

#define ZEPH_DEFINE(Name)                                                                                              \
    float Name(float start, float end, float value)                                                                    \
    {                                                                                                                  \
        return ValueOf(EaseType::Name, start, end, value);                                                             \
    }                                                                                                                  \
    float Name##D(float start, float end, float value)                                                                 \
    {                                                                                                                  \
        return SlopeOf(EaseType::Name, start, end, value);                                                             \
    }
ZEPH_EASING_CURVES(ZEPH_DEFINE)
#undef ZEPH_DEFINE

Function GetEasingFunction(EaseType easingFunction)
{
    return Bind(ValueOf, easingFunction);
}

Function GetEasingFunctionDerivative(EaseType easingFunction)
{
    return Bind(SlopeOf, easingFunction);
}

} // namespace Zeph::Easing
