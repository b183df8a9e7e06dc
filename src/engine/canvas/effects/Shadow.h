#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph::Engine {

/// Draws a displaced copy of the graphic behind it, in one colour that fades with the graphic.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color);

    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(MeshBuilder& mesh) override { AddCopies(mesh, {_effectDistance}); }

protected:
    /// Puts one copy for each offset in front of the mesh's stream.
    void AddCopies(MeshBuilder& mesh, std::initializer_list<Vector2> offsets) const;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
};

} // namespace Zeph::Engine
