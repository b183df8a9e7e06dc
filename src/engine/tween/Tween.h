#pragma once

#include "base/Delegate.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"

namespace Zeph::Engine {

using TweenCallback = Delegate<void(), struct TweenCallbackName>;

/// A change over time. It plays by itself, from the next pass over the tweens on, until it is complete or killed, its
/// target is destroyed or one of its functions throws; nobody has to keep it. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    /// `OutQuad` unless set.
    std::shared_ptr<Tween> SetEase(Ease ease) { return With(_ease, ease); }

    /// Takes the end value as an offset from the value at the start.
    std::shared_ptr<Tween> SetRelative() { return With(_relative, true); }

    /// The object that it ends with, and by which `Tweens::Kill` finds it.
    std::shared_ptr<Tween> SetTarget(const Ref<Object>& target);

    std::shared_ptr<Tween> OnStart(const TweenCallback& callback) { return With(_onStart, callback); }
    std::shared_ptr<Tween> OnComplete(const TweenCallback& callback) { return With(_onComplete, callback); }

    /// Stops it where it is, or with `complete` at its end.
    void Kill(bool complete = false);

    bool IsActive() const { return _active; }
    bool HasTarget(const Ref<Object>& target) const { return _hasTarget && _target == target; }

    /// In seconds of game time.
    float Duration() const { return _duration; }

    /// Hands a new tween to the engine.
    static void Play(std::shared_ptr<Tween> tween);

    /// Those that play by themselves, and some that have ended.
    static const std::vector<std::shared_ptr<Tween>>& Playing();

protected:
    explicit Tween(float duration) : _duration(duration > 0 ? duration : 0) {}

    /// Takes the start value.
    virtual void Begin() {}

    /// Brings the change to a time within its duration.
    virtual void Apply(float time) = 0;

    /// Drops the functions that it holds, which may hold the tween.
    virtual void Release() = 0;

    float Progress(float time) const { return EvaluateEase(_ease, time, _duration); }
    bool IsRelative() const { return _relative; }

private:
    friend class Sequence;

    static void AdvanceAll();
    void AdvanceTo(float time);
    void End();

    template <class T>
    std::shared_ptr<Tween> With(T& setting, const T& value)
    {
        setting = value;
        return shared_from_this();
    }

    float _duration;
    double _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    bool _relative = false;
    bool _active = true;
    bool _started = false;
    bool _nested = false;
    bool _hasTarget = false;
    Ref<Object> _target;
    TweenCallback _onStart;
    TweenCallback _onComplete;
};

} // namespace Zeph::Engine
