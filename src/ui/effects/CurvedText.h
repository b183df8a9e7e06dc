#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph {

/// Bends a text down along an arc between the ends of its rectangle. The arc lies where the rectangle would be if the
/// object's local x were 0.
class CurvedText final : public Engine::MeshEffect {
public:
    /// How far the arc lies above its ends at `x` from the left end; `y1` is how far its centre does.
    float DoRadians(float x, float y1, float width) const;

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    /// The arc's radius, in local units. Each rebuild raises it to at least half the width.
    float curveRadians = 1;
};

} // namespace Zeph
