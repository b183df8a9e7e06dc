#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Hides the first child of its object when it starts, and shows it once after a delay.
class Delay final : public Engine::Component {
public:
    /// In scaled seconds.
    float delayTime = 1;

protected:
    void Start() override;
    void Update() override;

private:
    /// None once it has been shown.
    Engine::Ref<Engine::SceneObject> _child;
    float _elapsed = 0;
};

} // namespace Zeph
