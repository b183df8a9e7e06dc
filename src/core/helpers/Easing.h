#pragma once

#include "base/Delegate.h"

/// Applies X to the name of every curve, in the order of their numbers.
// clang-format off
#define ZEPH_EASING_CURVES(X) \
    X(EaseInQuad) X(EaseOutQuad) X(EaseInOutQuad) \
    X(EaseInCubic) X(EaseOutCubic) X(EaseInOutCubic) \
    X(EaseInQuart) X(EaseOutQuart) X(EaseInOutQuart) \
    X(EaseInQuint) X(EaseOutQuint) X(EaseInOutQuint) \
    X(EaseInSine) X(EaseOutSine) X(EaseInOutSine) \
    X(EaseInExpo) X(EaseOutExpo) X(EaseInOutExpo) \
    X(EaseInCirc) X(EaseOutCirc) X(EaseInOutCirc) \
    X(Linear) X(Spring) \
    X(EaseInBounce) X(EaseOutBounce) X(EaseInOutBounce) \
    X(EaseInBack) X(EaseOutBack) X(EaseInOutBack) \
    X(EaseInElastic) X(EaseOutElastic) X(EaseInOutElastic)
// clang-format on

/// Curves that move from `start` to `end` as `value` runs from 0 to 1; the name with a "D" is the derivative by
/// `value`. Only Linear and Spring clamp it. Any thread.
namespace Zeph::Easing {

constexpr float NATURAL_LOG_OF_2 = 0.6931472f;

#define ZEPH_ENUMERATOR(Name) Name,
enum class EaseType { ZEPH_EASING_CURVES(ZEPH_ENUMERATOR) };
#undef ZEPH_ENUMERATOR

#define ZEPH_DECLARE(Name)                                                                                             \
    float Name(float start, float end, float value);                                                                   \
    float Name##D(float start, float end, float value);
ZEPH_EASING_CURVES(ZEPH_DECLARE)
#undef ZEPH_DECLARE

using Function = Delegate<float(float, float, float), struct FunctionName>;

/// Both give null for a number that names no curve.
Function GetEasingFunction(EaseType easingFunction);
Function GetEasingFunctionDerivative(EaseType easingFunction);

} // namespace Zeph::Easing
