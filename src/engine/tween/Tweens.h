#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"

namespace Zeph::Engine {

class Graphic;
class Transform;

template <class T>
using TweenGetter = Delegate<T(), struct TweenGetterName>;
template <class T>
using TweenSetter = Delegate<void(T), struct TweenSetterName>;

/// Makes tweens. Those of a transform or graphic have it as their target. Main thread only.
namespace Tweens {

/// Moves any value from what `getter` gives at the start to `end`. For int, float, Vector2, Vector3 and Color.
template <class T>
std::shared_ptr<Tween> To(const TweenGetter<T>& getter, const TweenSetter<T>& setter, T end, float duration);

std::shared_ptr<Tween> Scale(const Ref<Transform>& transform, Vector3 end, float duration);
std::shared_ptr<Tween> LocalMove(const Ref<Transform>& transform, Vector3 end, float duration);
std::shared_ptr<Tween> LocalMoveY(const Ref<Transform>& transform, float end, float duration);

/// Turns the short way to Euler angles in degrees.
std::shared_ptr<Tween> LocalRotate(const Ref<Transform>& transform, Vector3 end, float duration);
std::shared_ptr<Tween> Fade(const Ref<Graphic>& graphic, float alpha, float duration);

std::shared_ptr<Sequence> NewSequence();

/// Kills the playing tweens that have this target and says how many there were.
int Kill(const Ref<Object>& target, bool complete = false);

} // namespace Tweens
} // namespace Zeph::Engine
