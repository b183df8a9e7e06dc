#pragma once

#include "engine/canvas/controls/Slider.h"

namespace Zeph {

/// A slider that glides to each value that it is given.
class ContinuousSlider : public Engine::Slider {
public:
    /// Sets the target; `Value` goes on giving the value that is shown.
    void SetValue(float value) override;

    /// Goes to a new target at once, or with -1 to the one that it has.
    void JumpToValue(float jumpValue = -1);

    /// Seconds for a glide across the whole range.
    float MaxTime = 2;
    /// Seconds for the shortest glide.
    float MinDelta = 1;
    /// Whether a glide slows down towards its end.
    bool Easing = false;
    bool JumpOnEnable = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// None until one is set, so that the template's value stays.
    std::optional<float> _destValue;
    float _deltaValue = 0;
    float _easedTime = 0;
    float _duration = 1;
};

} // namespace Zeph
