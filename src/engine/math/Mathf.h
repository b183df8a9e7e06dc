#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zeph::Engine::Mathf {

constexpr float PI = 3.14159265f;
constexpr float Deg2Rad = PI / 180;
constexpr float Rad2Deg = 180 / PI;

/// Unlike std::clamp, defined for crossed bounds: `min` is tried first.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// For numbers, vectors and colours; `t` is clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0 to `length`.
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

inline bool Approximately(float a, float b)
{
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    const float rate = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-rate * deltaTime);
    const float offset = current - target;
    const float push = (velocity + rate * offset) * deltaTime;
    const float next = (offset + push) * decay;
    const bool passes = next * offset < 0;
    velocity = passes ? 0 : (velocity - rate * push) * decay;
    return passes ? target : target + next;
}

} // namespace Zeph::Engine::Mathf
