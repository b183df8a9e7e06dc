#pragma once

#include "engine/animation/Animation.h"

namespace Zeph {

/// Plays the animation on its object once, and again after each of a series of random pauses.
class _AnimationRandomDelay final : public Engine::Component {
protected:
    void Awake() override;
    void OnDisable() override { _pause = 0; }
    void Update() override;

private:
    friend struct SceneBindings;

    /// The range of a pause, in scaled seconds.
    float _minRandom = 2;
    float _maxRandom = 4;
    Engine::Ref<Engine::Animation> _animation;
    float _pause = 0;
};

} // namespace Zeph
