#pragma once

#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Zeph::Engine {

/// Draws a mesh whose vertices follow bones. A mesh without a skin, and the share of a bone that is missing, follow
/// the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() : Renderer(Material::DefaultMesh()) {}

    Ref<Mesh> SharedMesh;
    /// One for each bind pose of the mesh.
    std::vector<Ref<Transform>> Bones;

protected:
    void Describe(DrawCommand& command, const Camera& camera) override;

private:
    Ref<Mesh> _posed = New<Mesh>();
    std::vector<Matrix4> _boneMatrices;
    std::vector<Vertex> _vertices;
};

} // namespace Zeph::Engine
