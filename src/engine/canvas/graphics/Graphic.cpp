/*
 * Gathers the changes of a graphic into one rebuild. Setters and events mark vertices or material
 * dirty, and the first such mark puts the graphic in the queue of `CanvasUpdates`; `Rebuild` then
 * clears the flags and remakes what they stood for. Layout changes go to `Layout` instead, and a
 * new tint only marks the transform as changed.
 */
#include "engine/canvas/graphics/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/layout/Layout.h"

#include <utility>

namespace Zeph::Engine {

void Graphic::SetColor(Color color)
{
    if (Assign(_color, color))
        SetVerticesDirty();
}

void Graphic::SetTint(Color tint)
{
    if (Assign(_tint, tint))
        GetTransform()->MarkChanged();
}

void Graphic::SetMaterial(const Ref<Material>& material)
{
    if (Assign(_material, material))
        SetMaterialDirty();
}

Ref<Material> Graphic::MaterialForRendering() const
{
    return _materialForRendering ? _materialForRendering : GetMaterial();
}

Ref<Canvas> Graphic::GetCanvas() const
{
    return Canvas::Enclosing(GetTransform());
}

void Graphic::SetVerticesDirty()
{
    if (!IsActive())
        return;
    Mark(_verticesDirty);
    if (VerticesDirtied)
        VerticesDirtied();
}

void Graphic::SetMaterialDirty()
{
    if (IsActive())
        Mark(_materialDirty);
}

void Graphic::SetLayoutDirty()
{
    if (IsActive())
        Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::SetAllDirty()
{
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::Rebuild()
{
    // Cleared before the check, or a graphic that was disabled while queued could never queue
    // again. A mark made during the rebuild likewise queues it anew.
    _queued = false;
    if (!IsActive())
        return;
    GetTransform()->MarkChanged();
    const Ref<SceneObject> object = GetSceneObject();
    if (std::exchange(_verticesDirty, false)) {
        ++CanvasUpdates::Totals.MeshesBuilt;
        _mesh.Clear();
        // A rectangle with a negative side gets an empty mesh, but the modifiers still run on it.
        if (const Vector2 size = GetRect().Size(); size.x >= 0 && size.y >= 0)
            OnPopulateMesh(_mesh);
        object->ForEachEnabled<IMeshModifier>([&](IMeshModifier& modifier) { modifier.ModifyMesh(_mesh); });
    }
    if (std::exchange(_materialDirty, false)) {
        // Starts again from the unmodified material, so that modifiers do not pile up over
        // rebuilds; each gets the result of the one before.
        _materialForRendering = GetMaterial();
        object->ForEachEnabled<IMaterialModifier>([&](IMaterialModifier& modifier) {
            _materialForRendering = modifier.GetModifiedMaterial(_materialForRendering);
        });
    }
}

bool Graphic::Raycast(Vector2 screenPoint, const Ref<Camera>& camera)
{
    bool valid = IsActive() && CanvasGroup::EffectOn(GetTransform()).BlocksRaycasts;
    for (Ref<Transform> node = GetTransform(); valid && node; node = node->Parent()) {
        node->GetSceneObject()->ForEachEnabled<IRaycastFilter>(
            [&](IRaycastFilter& filter) { valid = valid && filter.IsRaycastLocationValid(screenPoint, camera); });
        // Checked after the filters, so those on the canvas's own object still count and those
        // above it do not.
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>(); canvas && canvas->OverrideSorting())
            break;
    }
    return valid;
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh)
{
    mesh.Clear();
    mesh.AddRect(GetRect(), _color);
}

void Graphic::OnEnable()
{
    GetTransform()->MarkChanged();
    SetAllDirty();
}

void Graphic::OnDisable()
{
    GetTransform()->MarkChanged();
    // Not through `SetLayoutDirty`, which does nothing for an inactive graphic.
    Layout::MarkForRebuild(GetRectTransform());
}

void Graphic::OnRectSizeChanged()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::Mark(bool& dirty)
{
    dirty = true;
    if (!std::exchange(_queued, true))
        CanvasUpdates::Enqueue(Ref<Graphic>(this));
}

} // namespace Zeph::Engine
