/*
 * Collects vertices and the triangle indices into them, and converts between that form and a flat
 * stream. Adding a quad or rectangle appends its own four vertices, so quads share none with each
 * other. GetStream writes one vertex per index, and SetStream numbers the vertices in order, so a
 * round trip keeps the triangles but not the sharing within a quad.
 */
#include "engine/canvas/graphics/MeshBuilder.h"

#include "base/Numeric.h"

#include <numeric>

namespace Zeph::Engine {

void MeshBuilder::Clear()
{
    _vertices.clear();
    _indices.clear();
}

const Vertex& MeshBuilder::GetVertex(int index) const
{
    return At(_vertices, index);
}

void MeshBuilder::SetVertex(int index, const Vertex& vertex)
{
    At(_vertices, index) = vertex;
}

void MeshBuilder::AddTriangle(int first, int second, int third)
{
    const auto corners = {static_cast<uint32_t>(first), static_cast<uint32_t>(second), static_cast<uint32_t>(third)};
    // A negative index becomes a huge unsigned one, so this one test catches it too.
    if (std::max(corners) >= _vertices.size())
        throw ArgumentOutOfRangeError("A triangle names a vertex that the mesh does not have.");
    _indices.insert(_indices.end(), corners);
}

void MeshBuilder::AddQuad(std::span<const Vertex, 4> corners)
{
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void MeshBuilder::AddRect(const Rect& rect, Color32 color, Vector4 uv)
{
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    const Vertex corners[] = {{{min.x, min.y, 0}, color, {uv.x, uv.y}}, {{min.x, max.y, 0}, color, {uv.x, uv.w}},
        {{max.x, max.y, 0}, color, {uv.z, uv.w}}, {{max.x, min.y, 0}, color, {uv.z, uv.y}}};
    AddQuad(corners);
}

void MeshBuilder::GetStream(std::vector<Vertex>& stream) const
{
    stream.clear();
    for (const uint32_t index : _indices)
        stream.push_back(_vertices[index]);
}

void MeshBuilder::SetStream(std::span<const Vertex> stream)
{
    _vertices.assign(stream.begin(), stream.end());
    // Seven vertices give six indices; the seventh is stored but belongs to no triangle.
    _indices.resize(stream.size() - stream.size() % 3);
    std::iota(_indices.begin(), _indices.end(), 0);
}

} // namespace Zeph::Engine
