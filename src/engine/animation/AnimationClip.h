#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Asset.h"
#include "engine/math/Vector.h"

namespace Zeph::Engine {

class SceneObject;

/// Curves that move the transforms below an object, and messages that are sent to it at given times.
class AnimationClip final : public Asset {
public:
    enum class Channel { LocalPosition, LocalEulerAngles, LocalScale };

    struct Track {
        /// From the animated object; empty for that object itself. A track whose path leads nowhere is skipped.
        String Path;
        Channel Property = Channel::LocalPosition;
        AnimationCurve<Vector3> Keys;
    };

    /// Sends the message `Function` with `Text`.
    struct Event {
        float Time = 0;
        String Function;
        String Text;
    };

    /// Poses `object` as at `to`, and sends the events from `from` up to but not including `to`, each at most once.
    /// Times are seconds since the clip began and run on past its end. An event may do anything to the object.
    void Play(const Ref<SceneObject>& object, float from, float to, bool loop) const;

    /// In seconds.
    float Length = 1;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<Event> Events;
};

} // namespace Zeph::Engine
