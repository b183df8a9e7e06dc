/*
 * Finds the collider under a screen point by casting a ray from each eligible camera against the
 * enabled colliders. Enabling and disabling maintain the shared map that picking walks. Raycast
 * moves the ray into the collider's space and leaves the shape itself to Entry.
 */
#include "engine/picking/Collider.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"

#include <map>

namespace Zeph::Engine {
namespace {

/// By instance id, so that a tie between two colliders always ends the same way.
std::map<int, Ref<Collider>> enabledColliders;

Ref<Collider> PickWith(const Camera& camera, Vector2 screenPoint)
{
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    Ref<Collider> nearest;
    // Starts at the far plane, so anything beyond it is ignored. Only a strictly smaller distance
    // replaces a hit, so the lowest id wins a tie.
    float limit = glm::distance(ray.Origin, camera.ScreenToWorldPoint({screenPoint, camera.FarClipPlane}));
    for (const auto& [id, collider] : enabledColliders) {
        if (!camera.Sees(collider->GetSceneObject()->Layer()))
            continue;
        if (const std::optional<float> distance = collider->Raycast(ray); distance && *distance < limit) {
            nearest = collider;
            limit = *distance;
        }
    }
    return nearest;
}

} // namespace

Ref<Collider> Collider::Pick(Vector2 screenPoint)
{
    const std::span<const Ref<Camera>> cameras = Camera::All();
    // The last camera is asked first, and its hit wins even if another camera has a nearer one.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->TargetTexture || !(*camera)->PixelRect().Contains(screenPoint))
            continue;
        if (const Ref<Collider> collider = PickWith(**camera, screenPoint))
            return collider;
    }
    return nullptr;
}

std::optional<float> Collider::Raycast(const Ray& ray) const
{
    const Matrix4 toLocal = GetTransform()->WorldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * Vector4(ray.Origin, 1)) - Center;
    // Not normalized again, so distances stay comparable between colliders of different scale.
    const Vector3 direction = toLocal * Vector4(ray.Direction, 0);
    // An object scaled to zero has no usable inverse and cannot be hit.
    if (!std::isfinite(glm::dot(origin, direction)))
        return std::nullopt;
    const std::optional<float> distance = Entry(origin, direction);
    // A negative entry means the ray starts inside the shape or past it, which counts as a miss.
    return distance && *distance >= 0 ? distance : std::nullopt;
}

void Collider::OnEnable()
{
    enabledColliders.emplace(GetInstanceID(), this);
}

void Collider::OnDisable()
{
    enabledColliders.erase(GetInstanceID());
}

} // namespace Zeph::Engine
