#pragma once

#include <algorithm>
#include <vector>

namespace Zeph::Engine {

template <class T>
struct Keyframe {
    float Time = 0;
    T Value{};
};

/// Keys in order of time, joined by straight lines. Before the first and after the last key the value stays put.
template <class T>
using AnimationCurve = std::vector<Keyframe<T>>;

/// Zero for a curve without keys.
template <class T>
T Evaluate(const AnimationCurve<T>& curve, float time)
{
    if (curve.empty())
        return T{};
    const auto next = std::find_if(curve.begin(), curve.end(), [&](const Keyframe<T>& key) { return key.Time > time; });
    if (next == curve.begin())
        return next->Value;
    const Keyframe<T>& last = next[-1];
    if (next == curve.end())
        return last.Value;
    return last.Value + (next->Value - last.Value) * ((time - last.Time) / (next->Time - last.Time));
}

} // namespace Zeph::Engine
