#pragma once

#include "engine/picking/Collider.h"

namespace Zeph::Engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    Vector3 Size{1.0f};

protected:
    std::optional<float> Entry(Vector3 origin, Vector3 direction) const override;
};

} // namespace Zeph::Engine
