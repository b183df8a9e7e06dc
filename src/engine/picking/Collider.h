#pragma once

#include "engine/math/Ray.h"
#include "engine/object/Component.h"

#include <optional>

namespace Zeph::Engine {

/// A shape that the pointer can press, while it is enabled. It moves, turns and scales with its object.
class Collider : public Component {
public:
    /// The nearest collider under a screen point, as seen by the topmost screen camera that sees one there; or none.
    static Ref<Collider> Pick(Vector2 screenPoint);

    /// The distance along the ray at which it enters the shape; nothing when it misses or starts inside.
    std::optional<float> Raycast(const Ray& ray) const;

    Vector3 Center{0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// As `Raycast`, in the object's own space about `Center`, and in lengths of `direction`. May be negative.
    virtual std::optional<float> Entry(Vector3 origin, Vector3 direction) const = 0;
};

} // namespace Zeph::Engine
