/*
 * Awake calls Initialize, which finds the particle system and lets TakeOver prepare it. Update
 * then advances the system and marks the vertices dirty, so that the canvas has OnPopulateMesh
 * build one quad for each particle. CentreOf and ExtentsOf supply the middle and the half sides of
 * a quad, depending on the simulation space and the scaling mode.
 */
#include "scene/effects/UIParticleSystem.h"

#include "engine/host/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/texture/Texture2D.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr int MostParticles = 15;

/// In radians; a particle that is turned less is drawn upright.
constexpr float SmallestRotation = 0.1f;

} // namespace

Vector3 UIParticleSystem::GetParticlePosChangeScale()
{
    if (!_system)
        RejectSceneData(*this, "the object has no ParticleSystem");
    return _system->SizeScale();
}

void UIParticleSystem::Awake()
{
    MaskableGraphic::Awake();
    Initialize();
    // Lets pointer events through to whatever lies behind the particles.
    RaycastTarget = false;
}

void UIParticleSystem::Update()
{
    if (!_system)
        return;
    _system->Simulate(Time::UnscaledDeltaTime());
    SetVerticesDirty();
}

void UIParticleSystem::OnPopulateMesh(MeshBuilder& toFill)
{
    // Clearing comes before the early return, so an inactive object or a missing system leaves an
    // empty mesh and not the old quads.
    toFill.Clear();
    if (!_system || !GetSceneObject()->ActiveInHierarchy())
        return;
    for (const Particle& particle : _system->Particles()) {
        // The minus makes a positive rotation turn the quad clockwise when y points up: 90 degrees
        // give the axis (0, -1).
        const float rotation = -glm::radians(particle.Rotation);
        const Vector2 axis =
            std::abs(rotation) < SmallestRotation ? Vector2(1, 0) : Vector2(std::cos(rotation), std::sin(rotation));
        const Vector2 extents = ExtentsOf(particle);
        const Vector2 right = axis * extents.x;
        // This is the axis turned by a quarter, (1, 0) becoming (0, 1), so the quad stays a
        // rectangle at any rotation.
        const Vector2 up = Vector2(-axis.y, axis.x) * extents.y;
        const Vector2 centre = CentreOf(particle);
        const Vector4 uv = _system->Sheet.Rectangle(particle.LifeLeft(), _tiles);
        const Color32 color = _system->CurrentColor(particle);
        // The corners run round the quad from the one at minus right and minus up; uv.x and uv.y
        // belong to that corner, uv.z and uv.w to the opposite one.
        const Vertex quad[] = {{{centre - right - up, 0}, color, {uv.x, uv.y}},
            {{centre - right + up, 0}, color, {uv.x, uv.w}}, {{centre + right + up, 0}, color, {uv.z, uv.w}},
            {{centre + right - up, 0}, color, {uv.z, uv.y}}};
        toFill.AddQuad(quad);
    }
}

bool UIParticleSystem::Initialize()
{
    // The system is taken over only once, when it is first found; a later call just reads the
    // layout of the sheet again.
    if (!_system) {
        _system = GetComponent<ParticleSystem>();
        if (!_system)
            return false;
        TakeOver();
    }
    _tiles = _system->Sheet.Layout();
    return true;
}

void UIParticleSystem::TakeOver()
{
    _system->Main.MaxParticles = std::min(_system->Main.MaxParticles, MostParticles);
    _system->Main.ScalingMode = ParticleSystem::Scaling::Hierarchy;
    _system->Simulate(0);
    if (const Ref<ParticleSystemRenderer> renderer = GetComponent<ParticleSystemRenderer>()) {
        // The system's own renderer has to stop, or the particles would be drawn a second time
        // beside the quads.
        renderer->SetSharedMaterial(nullptr);
        renderer->SetEnabled(false);
    }
    // A material without the property leaves the texture null, while one that has it but holds no
    // texture gets plain white.
    if (const Ref<Material> material = GetMaterial(); material && material->HasProperty("_MainTex"))
        _currentTexture = material->MainTexture() ? material->MainTexture() : Ref<Texture>(Texture2D::White());
}

Vector2 UIParticleSystem::CentreOf(const Particle& particle)
{
    // World-space positions are taken as they are. Others are offsets from the object: at x = 100
    // with a scale of 3, a particle at 2 lands at 106. Both are then brought into the graphic's
    // local space, where vertices are given.
    Vector2 world = particle.Position;
    if (_system->Main.SimulationSpace != ParticleSystem::Space::World)
        world = GetTransform()->Position() + particle.Position * GetParticlePosChangeScale();
    return GetTransform()->InverseTransformPoint({world, 0});
}

Vector2 UIParticleSystem::ExtentsOf(const Particle& particle) const
{
    const Vector3 size = _system->CurrentSize(particle);
    // Effects are authored for this: in hierarchy mode a particle reaches its full size to either side.
    if (_system->Main.ScalingMode == ParticleSystem::Scaling::Hierarchy)
        return size;
    // Dividing by the lossy scale cancels the scale that the transform applies to the vertices:
    // size 4 with a system scale of 1 and a lossy scale of 2 gives 1, which is drawn as 2 to
    // either side.
    return _system->SizeScale() * (size * 0.5f) / GetTransform()->LossyScale();
}

} // namespace Zeph
