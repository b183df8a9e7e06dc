#pragma once

#include "engine/canvas/effects/Shadow.h"

namespace Zeph::Engine {

/// A shadow towards all four corners.
class Outline : public Shadow {
public:
    void ModifyMesh(MeshBuilder& mesh) override
    {
        const Vector2 distance = EffectDistance();
        AddCopies(mesh, {distance, {distance.x, -distance.y}, {-distance.x, distance.y}, -distance});
    }
};

} // namespace Zeph::Engine
