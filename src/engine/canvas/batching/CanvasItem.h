#pragma once

#include "engine/math/Matrix4.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Zeph::Engine {

class Graphic;
class Transform;

/// One drawing of a graphic's mesh.
struct CanvasItem {
    enum class Kind {
        Plain,
        /// Marks its shape in the stencil buffer, with or without showing it.
        BeginMask,
        BeginHiddenMask,
        /// Takes that mark away again.
        EndMask,
    };

    Ref<Graphic> Source;
    Kind Role = Kind::Plain;
    /// From the graphic's space into the root canvas's.
    Matrix4 ToRoot{1.0f};
    /// What the canvas groups come to.
    float Alpha = 1;
    /// The number of masks above it.
    int MaskDepth = 0;
};

/// Everything that a canvas's items depend on. While it stays the same, so do they.
struct CanvasPlacement {
    uint64_t Version = 0;
    Matrix4 ToRoot{1.0f};
    /// Of the groups above the canvas.
    float Alpha = 1;

    bool operator==(const CanvasPlacement&) const = default;
};

/// Appends, in drawing order, the items of the canvas on `top`.
void CollectItems(const Transform& top, const CanvasPlacement& placement, std::vector<CanvasItem>& items);

} // namespace Zeph::Engine
