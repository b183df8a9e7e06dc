/*
 * Keeps vertices and indices in memory and copies them to the device on demand. The setters check
 * their input, change the data and mark the mesh as changed; `Prepare` uploads it once, however
 * many changes came before. Every index must name an existing vertex, so whatever replaces indices
 * or the number of vertices goes through `CheckIndices` first.
 */
#include "engine/render/Mesh.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/render/device/Device.h"

#include <algorithm>

namespace Zeph::Engine {

template <class T>
std::vector<T> Mesh::Attribute(T Vertex::*attribute) const
{
    std::vector<T> values;
    values.reserve(_vertices.size());
    for (const Vertex& vertex : _vertices)
        values.push_back(vertex.*attribute);
    return values;
}

template <class T>
void Mesh::SetAttribute(T Vertex::*attribute, const std::vector<T>& values)
{
    // Checked before the first write, so a list of the wrong length leaves the mesh as it was.
    if (values.size() != _vertices.size())
        throw ArgumentError(
            Format("The mesh '{0}' needs one value for each of its {1} vertices.", Name(), VertexCount()));
    for (size_t i = 0; i < values.size(); ++i)
        _vertices[i].*attribute = values[i];
    _changed = true;
}

void Mesh::Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices)
{
    CheckIndices(indices, vertices.size());
    _vertices.assign(vertices.begin(), vertices.end());
    _indices.assign(indices.begin(), indices.end());
    _changed = true;
}

void Mesh::SetQuad(Vector2 min, Vector2 max, Vector4 uv, Color32 color)
{
    const Vertex corners[] = {{{min.x, min.y, 0}, color, {uv.x, uv.y}}, {{min.x, max.y, 0}, color, {uv.x, uv.w}},
        {{max.x, max.y, 0}, color, {uv.z, uv.w}}, {{max.x, min.y, 0}, color, {uv.z, uv.y}}};
    // Both triangles run clockwise as seen from -z: left bottom, left top, right top, then right
    // top, right bottom, left bottom.
    const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
    Set(corners, indices);
}

std::vector<Vector3> Mesh::Vertices() const
{
    return Attribute(&Vertex::Position);
}

void Mesh::SetVertices(const std::vector<Vector3>& positions)
{
    // Checks the present triangles against the new count: with an index of 3 in use, three
    // positions are refused before anything changes.
    CheckIndices(_indices, positions.size());
    // `SetAttribute` needs equal sizes. Vertices that remain keep their colors and texture
    // coordinates.
    _vertices.resize(positions.size());
    SetAttribute(&Vertex::Position, positions);
}

std::vector<Vector2> Mesh::Uv() const
{
    return Attribute(&Vertex::Uv0);
}

void Mesh::SetUv(const std::vector<Vector2>& coordinates)
{
    SetAttribute(&Vertex::Uv0, coordinates);
}

std::vector<Vector2> Mesh::Uv2() const
{
    return Attribute(&Vertex::Uv1);
}

void Mesh::SetUv2(const std::vector<Vector2>& coordinates)
{
    SetAttribute(&Vertex::Uv1, coordinates);
}

std::vector<Color32> Mesh::Colors32() const
{
    return Attribute(&Vertex::Color);
}

void Mesh::SetColors32(const std::vector<Color32>& colors)
{
    SetAttribute(&Vertex::Color, colors);
}

void Mesh::SetTriangles(const std::vector<int>& triangles)
{
    if (triangles.size() % 3 != 0)
        throw ArgumentError("The mesh '" + Name() + "' needs three vertex numbers for each triangle.");
    // A negative number wraps to a huge one, -1 to 4294967295, and so fails the check below. The
    // old triangles are replaced only after it passes.
    std::vector<uint32_t> indices(triangles.begin(), triangles.end());
    CheckIndices(indices, _vertices.size());
    _indices = std::move(indices);
    _changed = true;
}

uint32_t Mesh::Prepare()
{
    if (!_handle) {
        _handle.Reset(Device::Current().CreateMesh());
        // A new device mesh is empty and needs an upload even if the data has not changed since
        // the last one.
        _changed = true;
    }
    if (std::exchange(_changed, false)) {
        Device::Current().UploadMesh(_handle.Id(), _vertices, _indices);
        ++Device::Work().MeshUploads;
    }
    return _handle.Id();
}

void Mesh::CheckIndices(std::span<const uint32_t> indices, size_t vertexCount) const
{
    // The largest index decides: with 4 vertices it may be 3 at most. Without indices any vertex
    // count will do, even 0.
    if (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= vertexCount)
        throw ArgumentError("A triangle of the mesh '" + Name() + "' names a vertex that does not exist.");
}

} // namespace Zeph::Engine
