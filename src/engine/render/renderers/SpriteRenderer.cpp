/*
 * Draws a quad that is rebuilt only when _changed is set, as both setters do; while there is no
 * sprite or texture the change stays pending.
 */
#include "engine/render/renderers/SpriteRenderer.h"

namespace Zeph::Engine {

void SpriteRenderer::SetSprite(const Ref<Sprite>& sprite)
{
    _sprite = sprite;
    _changed = true;
}

void SpriteRenderer::SetColor(Color color)
{
    _color = color;
    _changed = true;
}

void SpriteRenderer::Describe(DrawCommand& command, const Camera&)
{
    if (!_sprite || !_sprite->GetTexture())
        return;
    if (std::exchange(_changed, false)) {
        const Vector2 size = Vector2(_sprite->GetRect().width, _sprite->GetRect().height) / _sprite->PixelsPerUnit();
        // The pivot lands on the local origin: size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5)
        // to (1, 0.5).
        const Vector2 min = -size * _sprite->Pivot();
        _mesh->SetQuad(min, min + size, _sprite->OuterUv(), _color);
    }
    command.Mesh = &*_mesh;
    command.MainTexture = &*_sprite->GetTexture();
}

} // namespace Zeph::Engine
