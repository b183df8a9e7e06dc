/*
 * Draws a cover as a frame around the target's bounds and lets touches on the target through.
 * Refresh, called for a new target and on each LateUpdate, recomputes the hole, and OnPopulateMesh
 * builds the frame from it.
 */
#include "ui/pointer/HollowOutMask.h"

#include "engine/canvas/RectUtility.h"

namespace Zeph {

using namespace Engine;

void HollowOutMask::SetTarget(const Ref<RectTransform>& target)
{
    _target = target;
    Refresh();
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera)
{
    // Tests the target's own rectangle, not _hole, which also takes in its descendants.
    return !_target || !RectUtility::ContainsScreenPoint(*_target, screenPoint, camera);
}

void HollowOutMask::OnPopulateMesh(MeshBuilder& mesh)
{
    if (_hole == Rect())
        return MaskableGraphic::OnPopulateMesh(mesh);
    mesh.Clear();
    // Vertices 0 to 3 are the outer corners and 4 to 7 those of the hole, both clockwise from the
    // top left, so corner i of the hole is i + 4.
    for (const Rect& rect : {GetRect(), _hole}) {
        const Vector2 min = rect.Min();
        const Vector2 max = rect.Max();
        for (const Vector2 corner : {Vector2(min.x, max.y), max, Vector2(max.x, min.y), min})
            mesh.AddVertex(Vector3(corner, 0), GetColor());
    }
    for (int outer = 0; outer < 4; ++outer) {
        // Wraps round to close the frame: side 3 has next 0 and gives the triangles 7, 3, 0 and 7,
        // 0, 4.
        const int next = (outer + 1) % 4;
        mesh.AddTriangle(outer + 4, outer, next);
        mesh.AddTriangle(outer + 4, next, next + 4);
    }
}

void HollowOutMask::Refresh()
{
    // Marks the graphic dirty only when Assign returns true, as this runs every frame.
    if (Assign(_hole, _target ? RectUtility::TreeBoundsIn(*GetTransform(), *_target) : Rect()))
        SetAllDirty();
}

} // namespace Zeph
