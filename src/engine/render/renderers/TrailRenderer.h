#pragma once

#include "engine/render/renderers/GeneratedMesh.h"
#include "engine/render/renderers/Renderer.h"

namespace Zeph::Engine {

/// Draws a ribbon that faces the camera along the path that its object has lately taken. The path is kept while the
/// object is inactive.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer() : Renderer(Material::DefaultSprite()) {}

    void Clear() { _points.clear(); }
    int PositionCount() const { return static_cast<int>(_points.size()); }

    /// How long a point lasts, in scaled seconds.
    float Lifetime = 1;
    /// How far the object moves before the next point is made.
    float MinVertexDistance = 0.1f;
    /// Width and colour at the object, and where the trail expires.
    float StartWidth = 1;
    float EndWidth = 0;
    Color StartColor{1, 1, 1, 1};
    Color EndColor{1, 1, 1, 0};

protected:
    void LateUpdate() override;
    void Describe(DrawCommand& command, const Camera& camera) override;

private:
    struct Point {
        Vector3 Position;
        float Birth;
    };

    /// Oldest first.
    std::vector<Point> _points;
    GeneratedMesh _mesh;
};

} // namespace Zeph::Engine
