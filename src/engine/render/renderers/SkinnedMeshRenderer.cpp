/*
 * Poses the mesh on the CPU each time a command is described. The bone matrices lead from the rest
 * pose to the renderer's local space, because the command's matrix then takes the result to the
 * world.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/object/Transform.h"

#include <glm/ext/matrix_transform.hpp>

namespace Zeph::Engine {
namespace {

Matrix4 MeshToBone(const Mesh::BindPose& pose)
{
    // This is the inverse of the bind pose: the position is taken off first, then the conjugate
    // undoes the rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(FromEuler(pose.EulerAngles))), -pose.Position);
}

} // namespace

void SkinnedMeshRenderer::Describe(DrawCommand& command, const Camera&)
{
    if (!SharedMesh)
        return;
    const Mesh& mesh = *SharedMesh;
    const Matrix4 toLocal = GetTransform()->WorldToLocalMatrix();
    _boneMatrices.assign(mesh.BindPoses.size(), Matrix4(1.0f));
    for (size_t i = 0; i < std::min(Bones.size(), _boneMatrices.size()); ++i) {
        if (Bones[i])
            _boneMatrices[i] = toLocal * Bones[i]->LocalToWorldMatrix() * MeshToBone(mesh.BindPoses[i]);
    }

    const std::span<const Vertex> rest = mesh.VertexData();
    _vertices.assign(rest.begin(), rest.end());
    for (const Mesh::BoneWeight& weight : mesh.Skin) {
        const auto vertex = static_cast<size_t>(weight.Vertex);
        const auto bone = static_cast<size_t>(weight.Bone);
        if (vertex < rest.size() && bone < _boneMatrices.size()) {
            const Vector3 moved = _boneMatrices[bone] * Vector4(rest[vertex].Position, 1);
            // Adds only the weighted offset, so with weights that sum to 0.75 a quarter of the
            // vertex stays at rest.
            _vertices[vertex].Position += (moved - rest[vertex].Position) * weight.Weight;
        }
    }
    _posed->Set(_vertices, mesh.Indices());
    command.Mesh = &*_posed;
}

} // namespace Zeph::Engine
