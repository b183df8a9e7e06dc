#pragma once

#include "engine/tween/Tween.h"

namespace Zeph::Engine {

/// Tweens, pauses and calls that follow each other. It is put together before it starts.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    /// The sequence takes `tween` over, which must not have started.
    std::shared_ptr<Sequence> Append(const std::shared_ptr<Tween>& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(const TweenCallback& callback);

private:
    struct Step {
        float Start;
        float End;
        std::shared_ptr<Tween> Change;
    };

    void Apply(float time) override;
    void Release() override;

    std::vector<Step> _steps;
};

} // namespace Zeph::Engine
