#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace Zeph::Engine {

/// Shows each particle as one tile of its texture, chosen by its age. Tiles count from the bottom-left corner.
struct TextureSheet {
    enum class SheetMode { Grid, Sprites };
    enum class SheetAnimation { WholeSheet, SingleRow };

    /// The progress through the tiles over a particle's life. The first curve that has keys is used; without one it
    /// is the share of the life that is over, moved on by `Constant` - 1 when that constant is above 0.
    struct Progress {
        AnimationCurve<float> CurveMin;
        AnimationCurve<float> CurveMax;
        float Constant = 0;
    };

    struct Tiles {
        int Count = 0;
        Vector2 Size{0.0f};
    };

    /// No tiles while the sheet is off.
    Tiles Layout() const;

    /// The texture coordinates (left, bottom, right, top) of a particle that has the share `lifeLeft` of its life to
    /// go. It is the whole image when the sheet is off or no grid, or there are no tiles.
    Vector4 Rectangle(float lifeLeft, const Tiles& tiles) const;

    bool Enabled = false;
    SheetMode Mode = SheetMode::Grid;
    int TilesX = 1;
    int TilesY = 1;
    SheetAnimation Animation = SheetAnimation::WholeSheet;
    int RowIndex = 0;
    int CycleCount = 1;
    Progress FrameOverTime;
};

} // namespace Zeph::Engine
