/*
 * Builds the meshes of images that are more than one plain rectangle. A frame is cut into columns
 * and rows separately, and each pair of them becomes a cell; bars and sectors are laid out in a
 * unit square that `VertexAt` maps to both position and texture, so a partial fill uncovers the
 * sprite instead of squeezing it.
 */
#include "engine/canvas/graphics/ImageShapes.h"

#include <cmath>
#include <numbers>

namespace Zeph::Engine::ImageShapes {
namespace {

/// Tiles grow rather than exceed this number along an axis.
constexpr float MaxTiles = 128;

/// One column or row of a frame.
struct Slice {
    float From;
    float To;
    float UvFrom;
    float UvTo;
    // Set on every tile as well as on a single stretched middle.
    bool IsMiddle;
};

void Cut(std::vector<Slice>& slices, const Rect& rect, const Sprite& sprite, const FrameStyle& style, int axis)
{
    const float length = rect.Size()[axis];
    Vector2 borders = Vector2(sprite.Border()[axis], sprite.Border()[axis + 2]) / style.PixelsPerUnit;
    const float tile = sprite.GetRect().Size()[axis] / style.PixelsPerUnit - borders.x - borders.y;
    // Borders too long for the rectangle shrink in proportion: 30 and 10 in a length of 20 become
    // 15 and 5, which leaves no middle.
    if (borders.x + borders.y > length)
        borders *= length / (borders.x + borders.y);

    const float from = rect.Min()[axis] + borders.x;
    const float middle = length - borders.x - borders.y;
    const float uvFrom = sprite.InnerUv()[axis];
    const float uvTo = sprite.InnerUv()[axis + 2];
    slices.clear();
    if (borders.x > 0)
        slices.push_back({rect.Min()[axis], from, sprite.OuterUv()[axis], uvFrom, false});
    // A tile of 30 in a middle of 100 gives pieces at 0, 30, 60 and 90, the last 10 long with a
    // third of the texture. In a middle of 12800 the step grows to 100. Untiled, one step covers
    // the whole middle.
    const float step = style.Tiled && tile > 0 ? std::max(tile, middle / MaxTiles) : middle;
    for (float offset = 0; offset < middle; offset += step) {
        const float shown = std::min(step, middle - offset);
        slices.push_back({from + offset, from + offset + shown, uvFrom, glm::mix(uvFrom, uvTo, shown / step), true});
    }
    if (borders.y > 0)
        slices.push_back({from + middle, rect.Max()[axis], uvTo, sprite.OuterUv()[axis + 2], false});
}

/// `at` runs from (0, 0) to (1, 1) across the rectangle.
Vertex VertexAt(Vector2 at, const Rect& rect, Color32 color, Vector4 uv)
{
    return {Vector3(rect.Min() + rect.Size() * at, 0), color, glm::mix(Vector2(uv.x, uv.y), Vector2(uv.z, uv.w), at)};
}

} // namespace

void AddFrame(MeshBuilder& mesh, const Rect& rect, Color32 color, const Sprite& sprite, const FrameStyle& style)
{
    static std::vector<Slice> columns;
    static std::vector<Slice> rows;
    Cut(columns, rect, sprite, style, 0);
    Cut(rows, rect, sprite, style, 1);
    for (const Slice& row : rows) {
        for (const Slice& column : columns) {
            // Without the centre only cells that are middle both ways drop out; the edges are
            // middle in one direction and stay.
            if (style.FillCenter || !row.IsMiddle || !column.IsMiddle) {
                mesh.AddRect(Rect::FromMinMax({column.From, row.From}, {column.To, row.To}), color,
                    {column.UvFrom, row.UvFrom, column.UvTo, row.UvTo});
            }
        }
    }
}

void AddBar(MeshBuilder& mesh, const Rect& rect, Color32 color, Vector4 uv, int axis, float amount, bool reversed)
{
    if (amount <= 0)
        return;
    Vector2 from(0.0f);
    Vector2 to(1.0f);
    // An amount of 0.25 covers 0 to 0.25, or reversed 0.75 to 1.
    if (reversed)
        from[axis] = 1 - amount;
    else
        to[axis] = amount;
    const Vertex low = VertexAt(from, rect, color, uv);
    const Vertex high = VertexAt(to, rect, color, uv);
    mesh.AddRect(Rect::FromMinMax(low.Position, high.Position), color, Vector4(low.Uv0, high.Uv0));
}

void AddSector(MeshBuilder& mesh, const Rect& rect, Color32 color, Vector4 uv, float amount, bool reversed)
{
    // A fan with a spoke at every eighth of a turn, which takes in the corners.
    const int centre = mesh.VertexCount();
    mesh.AddVertex(VertexAt(Vector2(0.5f), rect, color, uv));
    // The first triangle takes this vertex as its previous spoke, so it has to be added before the
    // loop.
    mesh.AddVertex(VertexAt({0.5f, 1}, rect, color, uv));
    // An amount of 0.3 is 2.4 eighths and gives three triangles, with spokes at 45, 90 and 108
    // degrees.
    for (float eighths = 0; eighths < amount * 8; ++eighths) {
        const float angle = std::min(eighths + 1, amount * 8) * std::numbers::pi_v<float> / (reversed ? -4 : 4);
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Stretches the direction until its longer component is 0.5, which puts the point on the
        // square's edge; at 45 degrees that is the corner (1, 1).
        const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
        mesh.AddVertex(VertexAt(0.5f + direction * reach, rect, color, uv));
        mesh.AddTriangle(centre, mesh.VertexCount() - 2, mesh.VertexCount() - 1);
    }
}

} // namespace Zeph::Engine::ImageShapes
