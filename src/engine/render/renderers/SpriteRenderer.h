#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Sprite.h"

namespace Zeph::Engine {

/// Draws a sprite in its object's x-y plane, with the sprite's pivot at the origin.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(Material::DefaultSprite()) {}

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

protected:
    void Describe(DrawCommand& command, const Camera& camera) override;

private:
    Ref<Sprite> _sprite;
    Color _color{1, 1, 1, 1};
    Ref<Mesh> _mesh = New<Mesh>();
    bool _changed = true;
};

} // namespace Zeph::Engine
