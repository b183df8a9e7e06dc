/*
 * Finds the mesh's height range, then blends each vertex's colour by its place in it. Quads are
 * painted in place, other meshes as a triangle stream that is written back.
 */
#include "ui/effects/Gradient.h"

#include "engine/math/Mathf.h"

namespace Zeph {

using namespace Engine;

void Gradient::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActive())
        return;
    if (mesh.VertexCount() % 4 == 0)
        return Paint(mesh.Vertices(), 2);
    std::vector<Vertex>& stream = StreamOf(mesh);
    Paint(stream, 1);
    mesh.SetStream(stream);
}

void Gradient::Paint(std::span<Vertex> vertices, size_t runLength) const
{
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -lowest;
    for (size_t i = 0; i < vertices.size(); i += runLength) {
        lowest = std::min(lowest, vertices[i].Position.y);
        highest = std::max(highest, vertices[i].Position.y);
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        // In runs of 2, vertex 3 goes by vertex 2, as 3 - 3 % 2 = 2. Between heights 10 and 30, a
        // vertex at 15 gets 0.25, a quarter of the way to the top colour.
        const float height = Mathf::InverseLerp(lowest, highest, vertices[i - i % runLength].Position.y);
        vertices[i].Color = Mathf::Lerp<Color>(BottomColor, TopColor, height);
    }
}

} // namespace Zeph
