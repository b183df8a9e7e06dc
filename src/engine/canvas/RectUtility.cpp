/*
 * Converts points between the screen and a rectangle's plane, measures rectangles in the space of
 * another transform, and sets up rectangles that cover their parent. ContainsScreenPoint builds on
 * ScreenToLocal; TreeBoundsIn builds on BoundsIn, which takes its matrix from MatrixInto. With no
 * camera, world x and y are taken as screen pixels.
 */
#include "engine/canvas/RectUtility.h"

#include <cmath>

namespace Zeph::Engine::RectUtility {
namespace {

// An inactive child is skipped with its whole subtree. A child without a rectangle adds nothing
// itself, but its descendants still count.
void GrowByDescendants(Rect& bounds, const Transform& space, const Transform& node)
{
    for (Transform* child : node.Children()) {
        if (!child->GetSceneObject()->ActiveSelf())
            continue;
        if (const RectTransform* rect = child->AsRect()) {
            const Rect more = BoundsIn(space, *rect);
            bounds = Rect::FromMinMax(glm::min(bounds.Min(), more.Min()), glm::max(bounds.Max(), more.Max()));
        }
        GrowByDescendants(bounds, space, *child);
    }
}

/// Multiplies local matrices where it can, since a detour through world space costs precision.
Matrix4 MatrixInto(const Transform& space, const Transform& from)
{
    Matrix4 matrix(1.0f);
    for (const Transform* node = &from; node; node = node->Parent().Get()) {
        if (node == &space)
            return matrix;
        matrix = node->LocalMatrix() * matrix;
    }
    // Reached when space is neither from nor one of its ancestors; matrix then leads all the way
    // to world space.
    return space.WorldToLocalMatrix() * matrix;
}

} // namespace

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera)
{
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), Vector3(0, 0, 1)};
    // Solves origin + x * right + y * up = ray.Origin + distance * ray.Direction; a scale of zero in z does no harm.
    const Matrix4 toWorld = rect.LocalToWorldMatrix();
    const Vector3 right(toWorld[0]);
    const Vector3 up(toWorld[1]);
    const Vector3 offset = ray.Origin - Vector3(toWorld[3]);
    const Vector3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.Direction);
    // Facing is zero when the ray runs along the plane. The distance along the ray is -dot(normal,
    // offset) / facing, so a positive quotient puts the plane behind the camera; the overlay
    // accepts either side.
    if (facing == 0 || (camera && glm::dot(normal, offset) / facing > 0))
        return std::nullopt;
    const Vector2 point(glm::dot(glm::cross(offset, up), ray.Direction) / facing,
        glm::dot(glm::cross(right, offset), ray.Direction) / facing);
    // A ray almost parallel to the plane can overflow the divisions.
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        return std::nullopt;
    return point;
}

Vector2 LocalToScreen(const RectTransform& rect, Vector2 localPoint, const Ref<Camera>& camera)
{
    const Vector3 world = rect.TransformPoint(Vector3(localPoint, 0));
    return camera ? camera->WorldToScreenPoint(world) : world;
}

bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Ref<Camera>& camera)
{
    const std::optional<Vector2> point = ScreenToLocal(rect, screenPoint, camera);
    return point && rect.GetRect().Contains(*point);
}

Rect BoundsIn(const Transform& space, const RectTransform& rect)
{
    const Matrix4 matrix = MatrixInto(space, rect);
    const Rect local = rect.GetRect();
    const Vector2 corner(matrix * Vector4(local.Min(), 0, 1));
    const Vector2 across = Vector2(matrix[0]) * local.Size().x;
    const Vector2 up = Vector2(matrix[1]) * local.Size().y;
    // Adding only the negative or positive part of each edge finds the extremes without visiting
    // four corners. A 4x2 rectangle turned by 90 degrees has across (0, 4) and up (-2, 0), so it
    // spans corner + (-2, 0) to corner + (0, 4).
    return Rect::FromMinMax(
        corner + glm::min(across, 0.0f) + glm::min(up, 0.0f), corner + glm::max(across, 0.0f) + glm::max(up, 0.0f));
}

Rect TreeBoundsIn(const Transform& space, const RectTransform& rect)
{
    Rect bounds = BoundsIn(space, rect);
    GrowByDescendants(bounds, space, rect);
    return bounds;
}

void Stretch(RectTransform& rect)
{
    rect.SetAnchorMin(Vector2(0.0f));
    rect.SetAnchorMax(Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
}

Ref<SceneObject> CreateCover(const String& name, const Ref<Transform>& parent)
{
    Ref<SceneObject> object = SceneObject::CreateRect(name);
    object->SetLayer(parent->GetSceneObject()->Layer());
    const Ref<RectTransform> rect = object->GetRectTransform();
    rect->SetParent(parent, false);
    // Follows SetParent, as the anchors are relative to the parent.
    Stretch(*rect);
    return object;
}

} // namespace Zeph::Engine::RectUtility
