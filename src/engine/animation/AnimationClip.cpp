/*
 * Samples the tracks at one moment to pose the transforms, then sends the events that fall within
 * the stretch just played.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

void Pose(Transform& transform, AnimationClip::Channel channel, Vector3 value)
{
    if (channel == AnimationClip::Channel::LocalPosition)
        transform.SetLocalPosition(value);
    else if (channel == AnimationClip::Channel::LocalEulerAngles)
        transform.SetLocalEulerAngles(value);
    else
        transform.SetLocalScale(value);
}

} // namespace

void AnimationClip::Play(const Ref<SceneObject>& object, float from, float to, bool loop) const
{
    // A clip without length cannot repeat: fmod and the division below would have a zero divisor.
    const bool repeats = loop && Length > 0;
    const float time = repeats ? std::fmod(to, Length) : std::min(to, Length);
    for (const Track& track : Tracks) {
        if (const Ref<Transform> transform = object->GetTransform()->Find(track.Path))
            Pose(*transform, track.Property, Evaluate(track.Keys, time));
    }
    for (const Event& event : Events) {
        // Finds the first round in which the event is not before `from`. With Length 2, an event
        // at 0.5 and a stretch from 2.4 to 2.6, rounds is 1 and due is 2.5, so it is sent.
        const float rounds = repeats ? std::max(0.0f, std::ceil((from - event.Time) / Length)) : 0;
        const float due = event.Time + rounds * Length;
        // The object is tested for each event, as an earlier message may have destroyed it.
        if (object && from <= due && due < to)
            object->SendMessage(event.Function, event.Text);
    }
}

} // namespace Zeph::Engine
