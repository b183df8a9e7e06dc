/*
 * Advances a clock by the scaled frame time and has the clip pose the object and send the events
 * of that stretch.
 */
#include "engine/animation/Animation.h"

#include "engine/host/Time.h"

namespace Zeph::Engine {

bool Animation::Play()
{
    if (!_playing)
        _time = 0;
    _playing = static_cast<bool>(Clip);
    return _playing;
}

void Animation::OnEnable()
{
    if (PlayAutomatically)
        Play();
}

void Animation::Update()
{
    // An own reference, because an event sent by the clip may replace the Clip field.
    const Ref<AnimationClip> clip = Clip;
    if (!clip)
        Stop();
    if (!_playing)
        return;
    const bool loop = Wrap == WrapMode::Default ? clip->Loop : Wrap == WrapMode::Loop;
    const float from = std::exchange(_time, _time + Time::DeltaTime());
    // Set before the clip plays, so that an event that calls Stop or Play has the last word. A
    // time equal to Length still counts as playing, since an event at Length is sent only once the
    // time is past it.
    _playing = loop || _time <= clip->Length;
    clip->Play(GetSceneObject(), from, _time, loop);
}

} // namespace Zeph::Engine
