#pragma once

#include "engine/render/renderers/TrailRenderer.h"

namespace Zeph {

/// Makes the first active trail on or below its object start afresh whenever the object is shown again.
class TrailDelayActive final : public Engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::TrailRenderer> _trail;
};

} // namespace Zeph
