/*
 * Makes the tweens and finds them again by target. `To` wraps a getter and a setter in a
 * `ValueTween` and puts it in the play list; the functions for transforms and graphics go through
 * `Of`, which binds accessors to the object and sets it as the target. The start value is read
 * when the tween first advances, not when it is made, so a tween later in a sequence starts from
 * what the earlier ones left.
 */
#include "engine/tween/Tweens.h"

#include "base/Numeric.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/object/Transform.h"

namespace Zeph::Engine::Tweens {
namespace {

template <class T>
T Sum(T left, T right)
{
    return left + right;
}

// Preferred to the template for int, so that a relative end past the range does not run into
// signed overflow, which is undefined.
int Sum(int left, int right)
{
    return WrappingAdd(left, right);
}

template <class T>
T Mix(T from, T to, float t)
{
    return from + (to - from) * t;
}

// Works in double, where the difference of any two ints is exact and cannot overflow. From 0 to 10
// at 0.26 gives 2.6, which becomes 3.
int Mix(int from, int to, float t)
{
    return RoundToInt(Mix<double>(from, to, t));
}

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(TweenGetter<T> getter, TweenSetter<T> setter, T end, float duration)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _end(end)
    {
    }

private:
    // A relative end becomes absolute here, once: a start of 5 and an end of 3 give 8.
    void Begin() override
    {
        _start = _getter();
        if (IsRelative())
            _end = Sum(_start, _end);
    }

    // At the full duration the end itself is written, free of rounding from the mix.
    void Apply(float time) override { _setter(time < Duration() ? Mix(_start, _end, Progress(time)) : _end); }

    void Release() override
    {
        _getter = nullptr;
        _setter = nullptr;
    }

    TweenGetter<T> _getter;
    TweenSetter<T> _setter;
    T _start{};
    T _end;
};

/// A tween of the value that `get` and `set` reach on `target`.
template <class Target, class T, class Get, class Set>
std::shared_ptr<Tween> Of(const Ref<Target>& target, Get get, Set set, T end, float duration)
{
    if (!target)
        throw ArgumentNullError("The target of a tween is null or destroyed.");
    // The lambdas dereference the target unchecked. They rely on `AdvanceTo`, which ends a tween
    // whose target is gone before it calls them.
    return To<T>(
        [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, end, duration)
        ->SetTarget(target);
}

} // namespace

template <class T>
std::shared_ptr<Tween> To(const TweenGetter<T>& getter, const TweenSetter<T>& setter, T end, float duration)
{
    if (!getter || !setter)
        throw ArgumentNullError("A tween needs a getter and a setter.");
    auto tween = std::make_shared<ValueTween<T>>(getter, setter, end, duration);
    Tween::Play(tween);
    return tween;
}

// The body of `To` is visible only in this file, so each type that other files use needs an
// instantiation here.
template std::shared_ptr<Tween> To(const TweenGetter<int>&, const TweenSetter<int>&, int, float);
template std::shared_ptr<Tween> To(const TweenGetter<float>&, const TweenSetter<float>&, float, float);
template std::shared_ptr<Tween> To(const TweenGetter<Vector2>&, const TweenSetter<Vector2>&, Vector2, float);
template std::shared_ptr<Tween> To(const TweenGetter<Vector3>&, const TweenSetter<Vector3>&, Vector3, float);
template std::shared_ptr<Tween> To(const TweenGetter<Color>&, const TweenSetter<Color>&, Color, float);

std::shared_ptr<Tween> Scale(const Ref<Transform>& transform, Vector3 end, float duration)
{
    return Of(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

std::shared_ptr<Tween> LocalMove(const Ref<Transform>& transform, Vector3 end, float duration)
{
    return Of(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

std::shared_ptr<Tween> LocalMoveY(const Ref<Transform>& transform, float end, float duration)
{
    // Reads x and z anew at each step, so that something else may move them meanwhile.
    const auto set = [](Transform& self, float y) {
        self.SetLocalPosition({self.LocalPosition().x, y, self.LocalPosition().z});
    };
    return Of(
        transform, [](Transform& self) { return self.LocalPosition().y; }, set, end, duration);
}

std::shared_ptr<Tween> LocalRotate(const Ref<Transform>& transform, Vector3 end, float duration)
{
    // Shifts each start angle by whole turns to within 180 degrees of the end. From 350 to 10, the
    // remainder of 340 is -20, so the tween runs from -10 to 10 instead of back through 340
    // degrees.
    const auto nearestStart = [end](Transform& self) {
        Vector3 angles = self.LocalEulerAngles();
        for (int axis = 0; axis < 3; ++axis)
            angles[axis] = end[axis] + std::remainder(angles[axis] - end[axis], 360.0f);
        return angles;
    };
    return Of(transform, nearestStart, &Transform::SetLocalEulerAngles, end, duration);
}

std::shared_ptr<Tween> Fade(const Ref<Graphic>& graphic, float alpha, float duration)
{
    // Takes the current color each time, so changes to red, green and blue during the fade are
    // kept.
    const auto set = [](Graphic& self, float value) {
        Color color = self.GetColor();
        color.a = value;
        self.SetColor(color);
    };
    return Of(
        graphic, [](Graphic& self) { return self.GetColor().a; }, set, alpha, duration);
}

// Fill the sequence before the next pass over the tweens: that pass starts it, after which
// appending throws, and an empty one completes there.
std::shared_ptr<Sequence> NewSequence()
{
    auto sequence = std::make_shared<Sequence>();
    Tween::Play(sequence);
    return sequence;
}

// A tween put into a sequence leaves the play list at the next pass and is not found by its target
// after that.
int Kill(const Ref<Object>& target, bool complete)
{
    int killed = 0;
    // By index, since a tween that completes may start others.
    for (size_t i = 0, count = Tween::Playing().size(); i < count; ++i) {
        Tween& tween = *Tween::Playing()[i];
        if (tween.IsActive() && tween.HasTarget(target)) {
            tween.Kill(complete);
            ++killed;
        }
    }
    return killed;
}

} // namespace Zeph::Engine::Tweens
