#pragma once

#include "engine/animation/AnimationClip.h"

namespace Zeph::Engine {

/// The states of an animator. The first is the one that it starts in.
class AnimatorController final : public Asset {
public:
    struct State {
        String Name;
        Ref<AnimationClip> Clip;
        float Speed = 1;
        /// The state that follows when the clip has played through; empty to stay.
        String Next;
    };

    std::vector<State> States;
};

} // namespace Zeph::Engine
