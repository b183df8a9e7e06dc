#pragma once

#include "engine/object/Transform.h"

namespace Zeph {

/// Carries its object round the vertical axis through a target, without turning the object itself.
class CameraRotateRound final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> Target;
    /// Degrees a second.
    float Speed = 30;

protected:
    void Update() override;
};

} // namespace Zeph
