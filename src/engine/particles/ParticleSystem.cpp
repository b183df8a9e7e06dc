/*
 * Simulates particles in short fixed-count steps, driven by Update each frame or by Simulate on
 * request. Each step ages and moves the living particles, removes the expired ones and then emits
 * what the rate has made due. Position and velocity stay in the simulation space, while colour and
 * size are worked out from the life left when asked for.
 */
#include "engine/particles/ParticleSystem.h"

#include "base/Numeric.h"
#include "engine/host/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"

namespace Zeph::Engine {
namespace {

constexpr float LongestStep = 0.02f;

/// Bounds the work after a long pause, or for a careless script.
constexpr int MostSteps = 3000;
// Holds whatever MaxParticles is set to.
constexpr int MostParticles = 100000;

/// Evenly spread over the cap of a sphere about the up axis.
Vector3 RandomDirection(float spreadDegrees)
{
    // Equal bands of height on a sphere have equal area, so a uniform height spreads directions
    // evenly; a uniform angle would crowd them round the axis.
    const float height = Random::Range(std::cos(glm::radians(spreadDegrees)), 1.0f);
    const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
    const float around = glm::radians(Random::Range(0.0f, 360.0f));
    return {radius * std::cos(around), height, radius * std::sin(around)};
}

} // namespace

void ParticleSystem::Play()
{
    _emitting = _advancesItself = true;
    // Particles already alive are kept; only the emission clock and the owed fraction restart.
    _time = _owed = 0;
}

void ParticleSystem::Simulate(float seconds)
{
    _advancesItself = false;
    Advance(seconds);
}

void ParticleSystem::Emit(const Particle& particle)
{
    if (ParticleCount() < std::min(Main.MaxParticles, MostParticles) && particle.RemainingLifetime > 0)
        _particles.push_back(particle);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const
{
    return Mathf::Lerp(Main.StartColor * Main.EndTint, Main.StartColor, particle.LifeLeft());
}

Vector3 ParticleSystem::CurrentSize(const Particle& particle) const
{
    const Vector3 size = Main.SeparateAxes ? Main.StartSize : Vector3(Main.StartSize.x);
    // With an EndScale of 0.5 and half the life left, the factor is 0.75.
    return size * glm::mix(Main.EndScale, 1.0f, particle.LifeLeft());
}

Vector3 ParticleSystem::SizeScale() const
{
    if (Main.ScalingMode == Scaling::Hierarchy)
        return GetTransform()->LossyScale();
    return Main.ScalingMode == Scaling::Local ? GetTransform()->LocalScale() : Vector3(1.0f);
}

void ParticleSystem::OnEnable()
{
    if (!Main.PlayOnEnable)
        return;
    // Whoever simulates the system keeps doing so.
    const bool advancesItself = _advancesItself;
    Play();
    _advancesItself = advancesItself;
}

void ParticleSystem::Update()
{
    if (_advancesItself)
        Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float seconds)
{
    // 0.05 seconds become 3 steps of about 0.0167. At the limit of 3000 steps, 60 seconds are
    // simulated and the rest is dropped. Zero or negative time takes no step.
    const int steps = std::min(CeilToInt(seconds / LongestStep), MostSteps);
    for (int i = 0; i < steps; ++i)
        Step(std::min(seconds / static_cast<float>(steps), LongestStep));
}

void ParticleSystem::Step(float seconds)
{
    for (Particle& particle : _particles) {
        particle.RemainingLifetime -= seconds;
        particle.Velocity += Main.Acceleration * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += Main.Spin * seconds;
    }
    // Keeps the order of the survivors, so the list stays oldest first.
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });

    _time += seconds;
    _emitting = _emitting && (Main.Loop || _time <= Main.Duration);
    if (!_emitting)
        return;
    // At a rate of 120, a step of 0.02 makes 2.4 due: 2 are emitted and 0.4 is carried over.
    const float due = _owed + Main.Rate * seconds;
    _owed = due - std::floor(due);
    // Limits the loop for a huge rate; Emit still checks the room left.
    for (int count = std::min({FloorToInt(due), Main.MaxParticles, MostParticles}); count > 0; --count)
        Emit(NewParticle());
}

Particle ParticleSystem::NewParticle() const
{
    Particle particle{.Velocity = RandomDirection(Main.Spread) * Main.StartSpeed,
        .Rotation = Main.StartRotation,
        .StartLifetime = Main.StartLifetime,
        .RemainingLifetime = Main.StartLifetime};
    // World particles take the object's pose at birth and then move independently. Local ones
    // start at the origin, and the renderer applies the pose.
    if (Main.SimulationSpace == Space::World) {
        particle.Position = GetTransform()->Position();
        particle.Velocity = GetTransform()->Rotation() * (particle.Velocity * SizeScale());
    }
    return particle;
}

} // namespace Zeph::Engine
