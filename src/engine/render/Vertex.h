#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Zeph::Engine {

/// The one vertex layout of interface graphics, text and models. A default vertex is white and at the origin.
struct Vertex {
    Vector3 Position{0.0f};
    Color32 Color{255, 255, 255, 255};
    Vector2 Uv0{0.0f};
    Vector2 Uv1{0.0f};
    Vector2 Uv2{0.0f};
    Vector2 Uv3{0.0f};
};

} // namespace Zeph::Engine
