#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

#include <vector>

namespace Zeph::Engine {

/// An outline in its object's local space, for components that test pointers against it.
class PolygonCollider2D final : public Component {
public:
    std::vector<Vector2> Points;
};

} // namespace Zeph::Engine
