/*
 * Gathers vertices relative to an origin between Begin and Finish; Finish puts the origin back
 * through the matrix, so that positions end up in world space.
 */
#include "engine/render/renderers/GeneratedMesh.h"

namespace Zeph::Engine {

void GeneratedMesh::Begin(Vector3 origin)
{
    _origin = origin;
    _vertices.clear();
    _indices.clear();
}

void GeneratedMesh::Add(std::initializer_list<Vertex> vertices, std::initializer_list<int> indices)
{
    // Indices go first, while the vertex count is still the base: with 4 vertices present, 0
    // becomes 4 and -1 becomes 3.
    for (const int index : indices)
        _indices.push_back(static_cast<uint32_t>(std::ssize(_vertices) + index));
    for (const Vertex& vertex : vertices)
        _vertices.emplace_back(vertex).Position -= _origin;
}

void GeneratedMesh::Finish(DrawCommand& command)
{
    _mesh->Set(_vertices, _indices);
    command.Mesh = &*_mesh;
    command.ObjectToWorld = Matrix4(1.0f);
    command.ObjectToWorld[3] = Vector4(_origin, 1);
}

} // namespace Zeph::Engine
