#pragma once

#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Zeph::Engine {

/// A graphic's triangles, in its local space. An index that names no vertex throws.
///
/// The stream form has three vertices to a triangle; a quad gives its corners 0, 1, 2, 2, 3, 0.
class MeshBuilder {
public:
    /// Keeps the storage.
    void Clear();

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const Vertex& GetVertex(int index) const;
    void SetVertex(int index, const Vertex& vertex);

    std::span<Vertex> Vertices() { return _vertices; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }

    void AddVertex(const Vertex& vertex) { _vertices.push_back(vertex); }
    void AddVertex(Vector3 position, Color32 color, Vector2 uv = Vector2(0.0f)) { AddVertex({position, color, uv}); }

    /// The vertices must have been added.
    void AddTriangle(int first, int second, int third);

    void AddQuad(std::span<const Vertex, 4> corners);

    /// A quad with the corners bottom-left, top-left, top-right, bottom-right. `uv` holds left, bottom, right, top.
    void AddRect(const Rect& rect, Color32 color, Vector4 uv = {0, 0, 1, 1});

    /// Replaces `stream` by the mesh.
    void GetStream(std::vector<Vertex>& stream) const;

    /// Replaces the mesh by the whole triangles of `stream`.
    void SetStream(std::span<const Vertex> stream);

private:
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Zeph::Engine
