#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/particles/TextureSheet.h"

#include <span>

namespace Zeph::Engine {

struct Particle {
    /// In the system's simulation space.
    Vector3 Position{0.0f};
    Vector3 Velocity{0.0f};
    /// Clockwise, in degrees.
    float Rotation = 0;
    float StartLifetime = 1;
    float RemainingLifetime = 1;

    float LifeLeft() const { return RemainingLifetime / StartLifetime; }
};

/// Emits particles from its object's position, about its up axis, and moves them until they expire.
class ParticleSystem final : public Component {
public:
    enum class Space { Local, World };

    /// Which scale of the object sizes the particles: the world scale, the local scale, or none.
    enum class Scaling { Hierarchy, Local, Shape };

    struct MainModule {
        /// Seconds of emission, unless `Loop` is set.
        float Duration = 5;
        bool Loop = true;
        bool PlayOnEnable = true;
        /// Particles a second.
        float Rate = 10;
        int MaxParticles = 1000;
        /// The largest angle between a particle's direction and the up axis, in degrees.
        float Spread = 25;
        float StartLifetime = 5;
        float StartSpeed = 5;
        /// Only x counts unless `SeparateAxes` is set.
        Vector3 StartSize{1.0f};
        bool SeparateAxes = false;
        /// What the size is multiplied by at the end of a particle's life.
        float EndScale = 1;
        float StartRotation = 0;
        /// Degrees a second.
        float Spin = 0;
        Color StartColor{1, 1, 1, 1};
        /// What the colour is multiplied by at the end of a particle's life.
        Color EndTint{1, 1, 1, 1};
        Vector3 Acceleration{0.0f};
        Space SimulationSpace = Space::Local;
        Scaling ScalingMode = Scaling::Local;
    };

    /// Starts emitting anew, and advancing each frame in scaled time.
    void Play();

    /// Stops emitting; the particles live on.
    void Stop() { _emitting = false; }

    void Clear() { _particles.clear(); }

    /// Advances this system alone, in steps of at most a fiftieth of a second. From then on it no longer advances by
    /// itself, until `Play`.
    void Simulate(float seconds);

    /// Adds a particle, unless the system is full or the particle has no life left.
    void Emit(const Particle& particle);

    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Color CurrentColor(const Particle& particle) const;
    Vector3 CurrentSize(const Particle& particle) const;

    /// The scale that the scaling mode selects.
    Vector3 SizeScale() const;

    MainModule Main;
    TextureSheet Sheet;

protected:
    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;

private:
    void Advance(float seconds);
    void Step(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _advancesItself = true;
    float _time = 0;
    /// The fraction of a particle that is owed from earlier steps.
    float _owed = 0;
};

} // namespace Zeph::Engine
