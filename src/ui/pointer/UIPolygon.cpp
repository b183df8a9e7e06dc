/*
 * Narrows an image's touch area to a polygon: the screen point is brought into the transform's
 * space and tested against the points of the collider that Awake makes sure of.
 */
#include "ui/pointer/UIPolygon.h"

#include "engine/canvas/PolygonCollider2D.h"
#include "engine/render/Camera.h"

namespace Zeph {

using namespace Engine;

bool UIPolygon::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera)
{
    const Ref<Transform> transform = GetTransform();
    const Vector3 point(screenPoint, transform->Position().z);
    const Vector3 local =
        camera ? transform->InverseTransformPoint(camera->ScreenToWorldPoint(point)) : point - transform->Position();
    const Ref<PolygonCollider2D> collider = GetComponent<PolygonCollider2D>();
    return collider && ContainsPoint(collider->Points, local);
}

void UIPolygon::Awake()
{
    GetSceneObject()->GetOrAddComponent<PolygonCollider2D>();
}

bool UIPolygon::ContainsPoint(std::span<const Vector2> polygon, Vector2 point)
{
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        // The first corner pairs with the last, which closes the outline.
        const Vector2 to = polygon[(i == 0 ? polygon.size() : i) - 1];
        // Level edges fail the first test, so the divisor is never zero. In the square from (0, 0)
        // to (2, 2), a ray going right from (1, 1) crosses only the edge at x = 2: one flip,
        // inside.
        if ((from.y >= point.y) != (to.y >= point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
            inside = !inside;
    }
    return inside;
}

} // namespace Zeph
