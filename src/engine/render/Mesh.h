#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Vertex.h"
#include "engine/render/device/DeviceHandle.h"

#include <span>
#include <vector>

namespace Zeph::Engine {

/// Triangles. A mesh is uploaded when it is first drawn after a change. Main thread only.
class Mesh final : public Asset {
public:
    /// Where a bone is, in the mesh's space, when the mesh is at rest.
    struct BindPose {
        Vector3 Position{0.0f};
        Vector3 EulerAngles{0.0f};
    };

    /// How strongly one bone moves one vertex. The weights of a vertex add up to 1.
    struct BoneWeight {
        int Vertex = 0;
        int Bone = 0;
        float Weight = 1;
    };

    /// Replaces everything, reusing the storage. Throws, and changes nothing, when an index names no vertex.
    void Set(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    void Clear() { Set({}, {}); }

    /// Makes this a rectangle in the x-y plane that faces -z. `uv` holds left, bottom, right, top.
    void SetQuad(Vector2 min, Vector2 max, Vector4 uv = {0, 0, 1, 1}, Color32 color = {255, 255, 255, 255});

    std::span<const Vertex> VertexData() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }

    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    /// The positions. Setting them decides the number of vertices, which must still cover the triangles.
    std::vector<Vector3> Vertices() const;
    void SetVertices(const std::vector<Vector3>& positions);

    /// The first texture coordinates; one for each vertex.
    std::vector<Vector2> Uv() const;
    void SetUv(const std::vector<Vector2>& coordinates);

    /// The second ones, by which lightmaps are read.
    std::vector<Vector2> Uv2() const;
    void SetUv2(const std::vector<Vector2>& coordinates);

    /// One for each vertex.
    std::vector<Color32> Colors32() const;
    void SetColors32(const std::vector<Color32>& colors);

    /// Three vertex numbers to a triangle, clockwise as seen from its front.
    std::vector<int> Triangles() const { return {_indices.begin(), _indices.end()}; }
    void SetTriangles(const std::vector<int>& triangles);

    /// Brings the device's copy into being or up to date, and returns it.
    uint32_t Prepare();

    /// One for each bone.
    std::vector<BindPose> BindPoses;
    std::vector<BoneWeight> Skin;

private:
    void CheckIndices(std::span<const uint32_t> indices, size_t vertexCount) const;
    template <class T>
    std::vector<T> Attribute(T Vertex::*attribute) const;
    template <class T>
    void SetAttribute(T Vertex::*attribute, const std::vector<T>& values);

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    DeviceHandle _handle;
    bool _changed = true;
};

} // namespace Zeph::Engine
