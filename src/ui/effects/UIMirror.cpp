/*
 * Squeezes a graphic's vertices into the left or bottom half of its rectangle on each mirrored
 * axis and appends their reflection. Mirrors decides per axis, for the mesh and for the native
 * size alike.
 */
#include "ui/effects/UIMirror.h"

#include "engine/canvas/graphics/Image.h"

namespace Zeph {

using namespace Engine;

void UIMirror::SetNativeSize()
{
    const Ref<Image> image = GetGraphic().As<Image>();
    if (!image || !image->OverrideSprite())
        return;
    image->SetNativeSize();
    const Ref<RectTransform> rect = GetRectTransform();
    rect->SetSizeDelta(rect->SizeDelta() * Vector2(Mirrors(0) ? 2 : 1, Mirrors(1) ? 2 : 1));
    SetMeshDirty();
}

void UIMirror::ModifyMesh(MeshBuilder& mesh)
{
    const Ref<Image> image = GetGraphic().As<Image>();
    if (!IsActive() || (image && image->Type() != ImageType::Simple))
        return;
    const Rect rect = GetRectTransform()->GetRect();
    std::vector<Vertex>& stream = StreamOf(mesh);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Mirrors(axis))
            continue;
        // A quarter passes here twice, so the second axis also copies the first reflection: 4
        // vertices become 8, then 16.
        const size_t count = stream.size();
        stream.resize(2 * count);
        for (size_t i = 0; i < count; ++i) {
            float& drawn = stream[i].Position[axis];
            // With a rectangle from 0 to 100, a vertex at 80 moves to 40 and its copy lands at 60.
            drawn = (rect.Min()[axis] + drawn) * 0.5f;
            stream[count + i] = stream[i];
            stream[count + i].Position[axis] = 2 * rect.Center()[axis] - drawn;
        }
    }
    mesh.SetStream(stream);
}

} // namespace Zeph
