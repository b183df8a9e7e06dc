/*
 * Draws one textured rectangle; a new texture dirties only the material, while a new UV rectangle
 * dirties the vertices.
 */
#include "engine/canvas/graphics/RawImage.h"

namespace Zeph::Engine {

void RawImage::SetTexture(const Ref<Texture>& texture)
{
    if (Assign(_texture, texture))
        SetMaterialDirty();
}

void RawImage::SetUvRect(Rect rect)
{
    if (Assign(_uvRect, rect))
        SetVerticesDirty();
}

void RawImage::OnPopulateMesh(MeshBuilder& mesh)
{
    mesh.Clear();
    mesh.AddRect(GetRect(), GetColor(), Vector4(_uvRect.Min(), _uvRect.Max()));
}

} // namespace Zeph::Engine
