#pragma once

#include "engine/picking/Collider.h"

namespace Zeph::Engine {

/// A ball, or an ellipsoid under an uneven scale.
class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;

protected:
    std::optional<float> Entry(Vector3 origin, Vector3 direction) const override;
};

} // namespace Zeph::Engine
