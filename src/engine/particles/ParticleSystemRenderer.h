#pragma once

#include "engine/render/renderers/GeneratedMesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Zeph::Engine {

/// Draws the particles of the system on its object as quads that face the camera.
class ParticleSystemRenderer final : public Renderer {
public:
    ParticleSystemRenderer() : Renderer(Material::DefaultSprite()) {}

protected:
    void Describe(DrawCommand& command, const Camera& camera) override;

private:
    GeneratedMesh _mesh;
};

} // namespace Zeph::Engine
