#pragma once

#include "engine/render/renderers/Renderer.h"

namespace Zeph::Engine {

/// Draws the mesh of the `MeshFilter` on its object.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(Material::DefaultMesh()) {}

protected:
    void Describe(DrawCommand& command, const Camera& camera) override;
};

} // namespace Zeph::Engine
