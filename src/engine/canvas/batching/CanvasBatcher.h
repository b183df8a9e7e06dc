#pragma once

#include "engine/canvas/batching/CanvasItem.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/material/Material.h"

#include <span>

namespace Zeph::Engine {

/// Where the screen's pixels lie in a root canvas's space.
struct PixelGrid {
    Vector2 Origin{0.0f};
    /// 0 for a canvas that is not aligned with the screen.
    float PixelsPerUnit = 0;
};

/// Merges a canvas's items into one mesh and as few draw calls as give the same picture. It keeps its storage.
class CanvasBatcher {
public:
    void Build(std::span<const CanvasItem> items, const PixelGrid& grid);
    void Submit(DrawQueue& queue, const Matrix4& rootToWorld, int sortingOrder) const;

    bool IsEmpty() const { return _batches.empty(); }

private:
    struct Style {
        Ref<Engine::Material> Material;
        Ref<Engine::Texture> Texture;
        StencilState Stencil;

        bool operator==(const Style&) const = default;
    };

    struct Extent {
        Vector3 Min;
        Vector3 Max;
    };

    struct Batch {
        Style Look;
        Extent Covers;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    /// One item's triangles.
    struct Piece {
        std::span<const uint32_t> Indices;
        uint32_t FirstVertex = 0;
        size_t BatchIndex = 0;
    };

    Extent AppendVertices(const CanvasItem& item, const PixelGrid& grid);
    size_t BatchFor(const Style& style, const Extent& extent);
    void WriteIndices();

    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    Ref<Mesh> _mesh;
};

} // namespace Zeph::Engine
