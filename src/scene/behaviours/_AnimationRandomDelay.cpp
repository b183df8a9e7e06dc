/*
 * Waits until the animation has ended, draws a random pause, counts it down and plays the
 * animation again in the frame in which the pause runs out.
 */
#include "scene/behaviours/_AnimationRandomDelay.h"

#include "engine/host/Time.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"

namespace Zeph {

using namespace Engine;

void _AnimationRandomDelay::Awake()
{
    _animation = GetComponent<Animation>();
    // Update draws a pause once IsPlaying turns false, which a looping clip would not let happen.
    if (_animation)
        _animation->Wrap = WrapMode::Once;
}

void _AnimationRandomDelay::Update()
{
    if (!_animation)
        return;
    if (_pause > 0)
        _pause -= Time::DeltaTime();
    else if (!_animation->IsPlaying())
        _pause = Random::Range(_minRandom, _maxRandom);
    else
        return;
    if (_pause <= 0)
        _animation->Play();
}

} // namespace Zeph
