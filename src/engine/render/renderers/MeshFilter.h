#pragma once

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace Zeph::Engine {

/// Holds the mesh that the mesh renderer of its object draws.
class MeshFilter final : public Component {
public:
    Ref<Mesh> SharedMesh;
};

} // namespace Zeph::Engine
