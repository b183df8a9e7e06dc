/*
 * Awake makes a small texture and gives it to the renderer; SetColor writes single pixels into it
 * and LateUpdate applies them together, so many changes in a frame cost one upload.
 */
#include "scene/materials/IndexColor.h"

#include "base/Error.h"
#include "base/Format.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr int Side = 32;
constexpr const char* Property = "_IndexTex";

} // namespace

void IndexColor::SetColor(int index, Color color)
{
    // Without a texture, as when Awake found no material with the property, the colour is dropped
    // silently and the index is not checked.
    if (!_texture)
        return;
    if (index < 0 || index >= Side * Side)
        throw ArgumentOutOfRangeError(
            Format("IndexColor on '{0}': the index {1} is outside 0 to 1023.", Name(), index));
    // Indices run row by row: 70 is column 6 of row 2.
    _texture->SetPixel(index % Side, index / Side, color);
    _changed = true;
}

void IndexColor::Awake()
{
    if (!Renderer || !Renderer->SharedMaterial() || !Renderer->SharedMaterial()->HasProperty(Property))
        return;
    _texture = New<Texture2D>(Side, Side);
    // Point filtering keeps neighbouring entries from blending into each other.
    _texture->Filter = FilterMode::Point;
    _texture->SetPixels32(std::vector<Color32>(Side * Side, Color{0.5f, 0.5f, 0.5f, 0}));
    _texture->Apply();

    MaterialPropertyBlock block;
    // Setting a block replaces the renderer's whole block, so the present values are read first
    // and kept.
    Renderer->GetPropertyBlock(block);
    block.SetTexture(Property, _texture);
    Renderer->SetPropertyBlock(block);
}

void IndexColor::LateUpdate()
{
    if (std::exchange(_changed, false))
        _texture->Apply();
}

void IndexColor::OnDestroy()
{
    Destroy(_texture);
}

} // namespace Zeph
