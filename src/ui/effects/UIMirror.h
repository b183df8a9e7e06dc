#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph {

/// Draws a graphic into a half or a quarter of its rectangle and mirrors it into the rest. Of images, only simple ones.
class UIMirror final : public Engine::MeshEffect {
public:
    /// The left half, the bottom half or the bottom-left quarter is the one that is drawn.
    enum class MirrorType { Horizontal, Vertical, Quarter };

    /// Gives an image the size at which its sprite is not stretched. Does nothing without a sprite.
    void SetNativeSize();

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    MirrorType Type = MirrorType::Horizontal;

private:
    bool Mirrors(int axis) const { return Type == MirrorType::Quarter || static_cast<int>(Type) == axis; }
};

} // namespace Zeph
