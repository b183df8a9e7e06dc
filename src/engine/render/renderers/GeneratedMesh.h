#pragma once

#include "engine/render/DrawCommand.h"
#include "engine/render/Mesh.h"

namespace Zeph::Engine {

/// A mesh that is built anew, in world space, whenever it is drawn. Keeps its storage from build to build.
class GeneratedMesh {
public:
    /// `origin` is the point by whose distance the mesh is sorted.
    void Begin(Vector3 origin);

    /// `indices` count from the first of `vertices`; a negative one reaches back to those added before.
    void Add(std::initializer_list<Vertex> vertices, std::initializer_list<int> indices);

    /// Gives the command the mesh and its matrix.
    void Finish(DrawCommand& command);

private:
    Ref<Mesh> _mesh = New<Mesh>();
    Vector3 _origin{0.0f};
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Zeph::Engine
