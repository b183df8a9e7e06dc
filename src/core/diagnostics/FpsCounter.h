#pragma once

#include "engine/object/Component.h"

namespace Zeph {

namespace Engine {
class Text;
}

/// Shows the frame rate, by unscaled time, in the first text at or below its scene object. Main thread only.
class FpsCounter : public Engine::Component {
public:
    /// Seconds per measurement.
    static constexpr float UpdateInterval = 0.5f;

    /// Hides or shows its scene object; counting rests while it is hidden.
    void SwitchFpsShown();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Text> _text;
    int _frames = 0;
    float _time = 0;
};

} // namespace Zeph
