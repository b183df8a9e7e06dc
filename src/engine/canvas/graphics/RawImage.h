#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"

namespace Zeph::Engine {

/// Shows any texture, or a part of it.
class RawImage : public MaskableGraphic {
public:
    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(const Ref<Texture>& texture);

    /// The part that is shown, in texture coordinates.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect rect);

    Ref<Texture> MainTexture() const override { return _texture; }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Ref<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Zeph::Engine
