/*
 * Builds one camera-facing quad for each living particle and hands the mesh to the draw command.
 * The particle system on the same object supplies positions, sizes and colours, and its sheet the
 * texture rectangle. Without a system the command is left untouched.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"

namespace Zeph::Engine {

void ParticleSystemRenderer::Describe(DrawCommand& command, const Camera& camera)
{
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system)
        return;
    const Vector3 origin = GetTransform()->Position();
    const Quaternion rotation = GetTransform()->Rotation();
    const Vector3 scale = system->SizeScale();
    const Quaternion facing = camera.GetTransform()->Rotation();
    const TextureSheet::Tiles tiles = system->Sheet.Layout();
    const bool inWorld = system->Main.SimulationSpace == ParticleSystem::Space::World;

    _mesh.Begin(origin);
    for (const Particle& particle : system->Particles()) {
        // World positions already include the object's pose, so applying it again would shift
        // them. The size is scaled in either space.
        const Vector3 centre = inWorld ? particle.Position : origin + rotation * (particle.Position * scale);
        const Vector3 half = system->CurrentSize(particle) * scale * 0.5f;
        // The angle is negated because particle rotation counts clockwise.
        const Quaternion turn = facing * glm::angleAxis(glm::radians(-particle.Rotation), Vector3(0, 0, 1));
        const Vector3 right = turn * Vector3(half.x, 0, 0);
        const Vector3 up = turn * Vector3(0, half.y, 0);
        const Vector4 uv = system->Sheet.Rectangle(particle.LifeLeft(), tiles);
        const Color32 color = system->CurrentColor(particle);
        // Corners run bottom left, top left, top right, bottom right, and the two triangles share
        // the first and third.
        _mesh.Add({{centre - right - up, color, {uv.x, uv.y}}, {centre - right + up, color, {uv.x, uv.w}},
                      {centre + right + up, color, {uv.z, uv.w}}, {centre + right - up, color, {uv.z, uv.y}}},
            {0, 1, 2, 2, 3, 0});
    }
    _mesh.Finish(command);
}

} // namespace Zeph::Engine
