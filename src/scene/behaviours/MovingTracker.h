#pragma once

#include "engine/object/Component.h"
#include "engine/render/renderers/Gizmo.h"

namespace Zeph {

/// Records where its object has been since it was enabled, up to the newest MaxPositions samples, and shows that path
/// as a green gizmo.
class MovingTracker final : public Engine::Component, public Engine::Gizmo {
public:
    /// Ten minutes of samples at 60 frames a second and the usual rate; it runs in game builds too, for days.
    static constexpr size_t MaxPositions = 3600;

    MovingTracker() { _positions.reserve(256); }

    const std::vector<Engine::Vector3>& Positions() const { return _positions; }

    /// Frames between samples, at least 1; fewer give a smoother curve.
    int SampleRate = 10;

protected:
    void Start() override { _positions.clear(); }
    void OnEnable() override;
    void OnDisable() override { SetDrawn(false); }
    void Update() override;
    void OnDrawGizmos() override;

private:
    std::vector<Engine::Vector3> _positions;
};

} // namespace Zeph
