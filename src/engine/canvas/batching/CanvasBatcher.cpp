/*
 * Merges the meshes of a canvas's items into one mesh, joining items into shared draw calls where
 * the drawing order allows. Build appends each visible item's vertices in root space, picks a
 * batch by look and overlap, and notes the indices as a piece; WriteIndices then lays the pieces
 * out batch by batch. Submit queues one draw per batch and can run many times for one Build.
 */
#include "engine/canvas/batching/CanvasBatcher.h"

#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/graphics/Graphic.h"

#include <cmath>
#include <limits>

namespace Zeph::Engine {
namespace {

/// How many batches an item may be moved back across, which keeps merging linear.
constexpr size_t MaxLookBack = 16;
/// Items whose depths differ by more may overlap from some angle wherever they are.
constexpr float FlatDepth = 0.01f;

/// A mask at depth d owns bit d, and sets it only where all the masks above it have set theirs.
StencilState StencilOf(const CanvasItem& item)
{
    if (item.Role == CanvasItem::Kind::Plain)
        return item.MaskDepth > 0 ? item.Source->StencilUnderMasks(item.MaskDepth) : StencilState();
    const auto own = static_cast<uint8_t>(1 << item.MaskDepth);
    const auto above = static_cast<uint8_t>(own - 1);
    // At depth 2, own is 4 and above is 3. The test reads only bits 0 and 1, so both outer masks
    // must be set, and the write touches only bit 2: Replace sets it, Zero clears it.
    return {.Reference = static_cast<uint8_t>(own | above),
        .Compare = CompareFunction::Equal,
        .Pass = item.Role == CanvasItem::Kind::EndMask ? StencilOp::Zero : StencilOp::Replace,
        .ReadMask = above,
        .WriteMask = own,
        .WriteColor = item.Role == CanvasItem::Kind::BeginMask};
}

Matrix4 SnappedToPixels(Matrix4 matrix, const PixelGrid& grid)
{
    // Rounds only the translation; rotation and scale stay. At 2 pixels per unit from origin 0,
    // 10.3 becomes pixel 21 and so 10.5.
    const Vector2 pixel = glm::floor((Vector2(matrix[3]) - grid.Origin) * grid.PixelsPerUnit + 0.5f);
    matrix[3] = Vector4(grid.Origin + pixel / grid.PixelsPerUnit, matrix[3].z, 1);
    return matrix;
}

} // namespace

void CanvasBatcher::Build(std::span<const CanvasItem> items, const PixelGrid& grid)
{
    _vertices.clear();
    _pieces.clear();
    _batches.clear();
    for (const CanvasItem& item : items) {
        const Graphic& graphic = *item.Source;
        const std::span<const uint32_t> indices = graphic.GetMesh().Indices();
        // A mask stays even when transparent, since it still has to write the stencil.
        const bool unseen = item.Role == CanvasItem::Kind::Plain && item.Alpha * graphic.Tint().a <= 0;
        if (indices.empty() || unseen)
            continue;
        // Taken before AppendVertices grows the list, so that the piece's indices can be shifted
        // to their place in the merged mesh.
        const auto firstVertex = static_cast<uint32_t>(_vertices.size());
        const Style style{graphic.MaterialForRendering(), graphic.MainTexture(), StencilOf(item)};
        const size_t batch = BatchFor(style, AppendVertices(item, grid));
        _batches[batch].IndexCount += static_cast<uint32_t>(indices.size());
        _pieces.push_back({indices, firstVertex, batch});
    }
    WriteIndices();
    if (!_mesh)
        _mesh = New<Mesh>();
    _mesh->Set(_vertices, _indices);
    ++CanvasUpdates::Totals.CanvasesBatched;
}

void CanvasBatcher::Submit(DrawQueue& queue, const Matrix4& rootToWorld, int sortingOrder) const
{
    for (const Batch& batch : _batches) {
        if (!_mesh || !batch.Look.Material)
            continue;
        queue.Add({.Mesh = _mesh.Get(),
            .FirstIndex = batch.FirstIndex,
            .IndexCount = batch.IndexCount,
            .Material = batch.Look.Material.Get(),
            .MainTexture = batch.Look.Texture.Get(),
            .Stencil = batch.Look.Stencil,
            .ObjectToWorld = rootToWorld,
            .SortingOrder = sortingOrder,
            .KeepOrder = true});
    }
}

CanvasBatcher::Extent CanvasBatcher::AppendVertices(const CanvasItem& item, const PixelGrid& grid)
{
    const Graphic& graphic = *item.Source;
    const bool snaps = grid.PixelsPerUnit > 0 && graphic.SnapsToPixels();
    const Matrix4 matrix = snaps ? SnappedToPixels(item.ToRoot, grid) : item.ToRoot;
    Color tint = graphic.Tint();
    tint.a *= item.Alpha;
    const bool tinted = tint != Color::White();

    constexpr float Infinity = std::numeric_limits<float>::infinity();
    Extent extent{Vector3(Infinity), Vector3(-Infinity)};
    // Vertex is a copy, so the graphic's own mesh stays as it was.
    for (Vertex vertex : graphic.GetMesh().Vertices()) {
        vertex.Position = matrix * Vector4(vertex.Position, 1);
        if (tinted)
            vertex.Color = Color32(Color(vertex.Color) * tint);
        extent = {glm::min(extent.Min, vertex.Position), glm::max(extent.Max, vertex.Position)};
        _vertices.push_back(vertex);
    }
    return extent;
}

size_t CanvasBatcher::BatchFor(const Style& style, const Extent& extent)
{
    // An item may join an earlier batch as long as it overlaps nothing that is drawn in between.
    for (size_t index = _batches.size(); index-- > 0 && _batches.size() - index <= MaxLookBack;) {
        Extent& covers = _batches[index].Covers;
        const Extent both{glm::min(covers.Min, extent.Min), glm::max(covers.Max, extent.Max)};
        // Overlap with a batch of the same look is no obstacle, because the item's indices follow
        // those already in it.
        if (_batches[index].Look == style) {
            covers = both;
            return index;
        }
        const bool apart = covers.Max.x <= extent.Min.x || extent.Max.x <= covers.Min.x ||
            covers.Max.y <= extent.Min.y || extent.Max.y <= covers.Min.y;
        // Touching edges count as apart. Overlap in x and y, or a joint depth range above
        // FlatDepth, means the item must be drawn after this batch, so the search ends and a new
        // batch begins.
        if (!apart || both.Max.z - both.Min.z > FlatDepth)
            break;
    }
    _batches.push_back({style, extent});
    return _batches.size() - 1;
}

void CanvasBatcher::WriteIndices()
{
    uint32_t total = 0;
    for (Batch& batch : _batches) {
        // Batches of 6, 12 and 6 indices start at 0, 6 and 18. The count is reset to serve as the
        // write position below and ends at its old value.
        batch.FirstIndex = total;
        total += std::exchange(batch.IndexCount, 0);
    }
    _indices.resize(total);
    for (const Piece& piece : _pieces) {
        Batch& batch = _batches[piece.BatchIndex];
        for (const uint32_t index : piece.Indices)
            _indices[batch.FirstIndex + batch.IndexCount++] = piece.FirstVertex + index;
    }
}

} // namespace Zeph::Engine
