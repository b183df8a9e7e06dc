/*
 * Turns a particle's remaining life into a tile of the sheet and that tile into texture
 * coordinates. Layout gives the tile count and size once, for Rectangle to reuse for each
 * particle.
 */
#include "engine/particles/TextureSheet.h"

#include "base/Numeric.h"

namespace Zeph::Engine {
namespace {

float ProgressAt(const TextureSheet::Progress& progress, float lifeLeft)
{
    if (!progress.CurveMin.empty())
        return Evaluate(progress.CurveMin, 1 - lifeLeft);
    if (!progress.CurveMax.empty())
        return Evaluate(progress.CurveMax, 1 - lifeLeft);
    // A constant of 1.25 with half the life left gives 0.75.
    return (progress.Constant > 0 ? progress.Constant : 1) - lifeLeft;
}

} // namespace

TextureSheet::Tiles TextureSheet::Layout() const
{
    if (!Enabled || TilesX < 1 || TilesY < 1)
        return {};
    // Multiplied as doubles, since the product of two large ints could overflow.
    return {TruncateToInt(static_cast<double>(TilesX) * TilesY), 1.0f / Vector2(TilesX, TilesY)};
}

Vector4 TextureSheet::Rectangle(float lifeLeft, const Tiles& tiles) const
{
    if (!Enabled || Mode != SheetMode::Grid || tiles.Count < 1 || TilesX < 1)
        return {0, 0, 1, 1};
    float progress = ProgressAt(FrameOverTime, lifeLeft) * static_cast<float>(CycleCount);
    // Keeps the fraction, so each cycle starts again at the first tile.
    progress -= std::floor(progress);

    int64_t frame = 0;
    if (Animation == SheetAnimation::WholeSheet)
        frame = FloorToInt(progress * static_cast<float>(tiles.Count));
    else if (Animation == SheetAnimation::SingleRow)
        frame = FloorToInt(progress * static_cast<float>(TilesX)) + int64_t{RowIndex} * TilesX;
    frame %= tiles.Count;

    // In a 4 by 2 sheet, frame 6 is column 2, row 1, with its corner at (0.5, 0.5).
    const Vector2 corner = Vector2(frame % TilesX, frame / TilesX) * tiles.Size;
    return {corner, corner + tiles.Size};
}

} // namespace Zeph::Engine
