/*
 * Records the object's path in LateUpdate and turns it into a camera-facing strip in Describe. A
 * point's age, 0 at birth and 1 at `Lifetime`, sets its width, colour and texture coordinate.
 * Fewer than two points give no direction, so nothing is drawn.
 */
#include "engine/render/renderers/TrailRenderer.h"

#include "engine/host/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

namespace Zeph::Engine {

void TrailRenderer::LateUpdate()
{
    std::erase_if(_points, [&](const Point& point) { return Time::Now() - point.Birth >= Lifetime; });
    const Vector3 position = GetTransform()->Position();
    if (_points.empty() || glm::distance(_points.back().Position, position) > MinVertexDistance)
        _points.push_back({position, Time::Now()});
}

void TrailRenderer::Describe(DrawCommand& command, const Camera& camera)
{
    if (_points.size() < 2)
        return;
    const Vector3 view = camera.GetTransform()->Forward();
    _mesh.Begin(_points.back().Position);
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        // Spans both neighbours, or one at an end: of three points, the middle one uses point 2
        // minus point 0.
        const Vector3 along = _points[std::min(i + 1, _points.size() - 1)].Position - _points[i ? i - 1 : 0].Position;
        const float age = (Time::Now() - point.Birth) / Lifetime;
        const Vector3 side = Normalized(glm::cross(view, along)) * glm::mix(StartWidth, EndWidth, age) * 0.5f;
        const Color32 color = Mathf::Lerp(StartColor, EndColor, age);
        _mesh.Add({{point.Position - side, color, {age, 0}}, {point.Position + side, color, {age, 1}}}, {});
        // -4 and -3 are the previous point's two vertices, -2 and -1 this point's.
        if (i > 0)
            _mesh.Add({}, {-4, -3, -1, -1, -2, -4});
    }
    _mesh.Finish(command);
}

} // namespace Zeph::Engine
