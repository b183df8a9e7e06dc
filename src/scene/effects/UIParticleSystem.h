#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"
#include "engine/particles/ParticleSystem.h"

namespace Zeph {

/// Draws the particle system on its object, cut to 15 particles, as an interface graphic, so that it is ordered and
/// masked like one. The particles move in unscaled time. A texture sheet counts only when it is enabled at creation.
class UIParticleSystem : public Engine::MaskableGraphic {
public:
    Engine::Ref<Engine::Texture> MainTexture() const override { return _currentTexture; }

    /// What the positions of particles that are simulated in local space are scaled by.
    Engine::Vector3 GetParticlePosChangeScale();

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(Engine::MeshBuilder& toFill) override;

    /// False when the object has no particle system.
    bool Initialize();

private:
    void TakeOver();
    Engine::Vector2 CentreOf(const Engine::Particle& particle);
    Engine::Vector2 ExtentsOf(const Engine::Particle& particle) const;

    Engine::Ref<Engine::ParticleSystem> _system;
    Engine::Ref<Engine::Texture> _currentTexture;
    Engine::TextureSheet::Tiles _tiles;
};

} // namespace Zeph
