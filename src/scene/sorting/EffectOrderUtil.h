#pragma once

#include "scene/sorting/EffectExtension.h"

namespace Zeph {

/// Lifts every renderer on and below its object just above the enclosing canvas, and moves the chosen kinds into the
/// transparent queue. It acts when it starts and a frame after each enabling, by when the object has been placed.
class EffectOrderUtil final : public Engine::Component {
public:
    MeshTypeFliter MeshType = MeshTypeFliter::None;

protected:
    void Start() override { Apply(); }
    void OnEnable() override { StartRoutine(ApplyNextFrame()); }

private:
    void Apply();
    Engine::Routine ApplyNextFrame();
};

} // namespace Zeph
