/*
 * Chooses the shape of an image's mesh from its type, fill settings and sprite, and leaves the
 * vertices to `ImageShapes` or a plain rectangle. Sprite and type changes mark everything dirty,
 * because they can alter the preferred size as well as the mesh; the other settings only mark the
 * vertices.
 */
#include "engine/canvas/graphics/Image.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/ImageShapes.h"
#include "engine/math/Mathf.h"

namespace Zeph::Engine {

void Image::SetSprite(const Ref<Sprite>& sprite)
{
    if (Assign(_sprite, sprite))
        SetAllDirty();
}

void Image::SetOverrideSprite(const Ref<Sprite>& sprite)
{
    if (Assign(_overrideSprite, sprite))
        SetAllDirty();
}

void Image::SetType(ImageType type)
{
    if (Assign(_type, type))
        SetAllDirty();
}

void Image::SetFillAmount(float amount)
{
    SetShape(_fillAmount, Mathf::Clamp01(amount));
}

// A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 of its pixels
// take up 32 canvas units. Without a canvas the reference is 100.
float Image::PixelsPerUnit() const
{
    const Ref<Sprite> sprite = OverrideSprite();
    if (!sprite)
        return 1;
    const Ref<Canvas> canvas = GetCanvas();
    return sprite->PixelsPerUnit() / (canvas ? canvas->RootCanvas()->ReferencePixelsPerUnit : 100);
}

void Image::SetNativeSize()
{
    const Ref<Sprite> sprite = OverrideSprite();
    if (!sprite)
        return;
    const Ref<RectTransform> rect = GetRectTransform();
    // With both anchors at one point the size delta is the size itself, whatever the parent
    // measures.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->GetRect().Size() / PixelsPerUnit());
}

Ref<Texture> Image::MainTexture() const
{
    const Ref<Sprite> sprite = OverrideSprite();
    return sprite ? sprite->GetTexture() : nullptr;
}

LayoutSizes Image::Measure(int axis)
{
    const Ref<Sprite> sprite = OverrideSprite();
    if (!sprite)
        return {.Min = 0, .Preferred = 0};
    // A stretching image prefers just the room for its two borders, since its middle can take any
    // length; without borders it prefers the full sprite.
    const bool stretches = _type == ImageType::Sliced || _type == ImageType::Tiled;
    const float borders = sprite->Border()[axis] + sprite->Border()[axis + 2];
    const float pixels = stretches && borders > 0 ? borders : sprite->GetRect().Size()[axis];
    return {.Min = 0, .Preferred = pixels / PixelsPerUnit()};
}

void Image::OnPopulateMesh(MeshBuilder& mesh)
{
    mesh.Clear();
    const Ref<Sprite> sprite = OverrideSprite();
    const Vector4 uv = sprite ? sprite->OuterUv() : Vector4(0, 0, 1, 1);
    const Color32 color = GetColor();
    if (sprite && (_type == ImageType::Sliced || _type == ImageType::Tiled))
        ImageShapes::AddFrame(
            mesh, GetRect(), color, *sprite, {PixelsPerUnit(), _type == ImageType::Tiled, _fillCenter});
    else if (_type != ImageType::Filled || _fillAmount == 1)
        mesh.AddRect(DrawingRect(), color, uv);
    else if (_fillMethod == FillMethod::Radial)
        ImageShapes::AddSector(mesh, DrawingRect(), color, uv, _fillAmount, _fillReversed);
    else
        ImageShapes::AddBar(
            mesh, DrawingRect(), color, uv, _fillMethod == FillMethod::Vertical, _fillAmount, _fillReversed);
}

Rect Image::DrawingRect() const
{
    const Rect rect = GetRect();
    const Ref<Sprite> sprite = OverrideSprite();
    if (!_preserveAspect || !sprite)
        return rect;
    // The smaller scale fits both ways: a 50 by 50 sprite in a 200 by 100 rectangle has scales 4
    // and 2 and becomes 100 by 100. The pivot divides the 100 left over, so 0.5 centres it.
    const Vector2 scales = rect.Size() / sprite->GetRect().Size();
    const Vector2 size = sprite->GetRect().Size() * std::min(scales.x, scales.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetRectTransform()->Pivot();
    return Rect::FromMinMax(min, min + size);
}

} // namespace Zeph::Engine
