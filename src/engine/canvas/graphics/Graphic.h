#pragma once

#include "base/Delegate.h"
#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/graphics/MeshBuilder.h"
#include "engine/render/RenderState.h"
#include "engine/render/material/Material.h"

namespace Zeph::Engine {

class Camera;
class Canvas;

/// A component that changes the mesh of the graphic on its object, after it is built and in component order.
struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;
};

/// A component that chooses the material that the graphic on its object is drawn with.
struct IMaterialModifier {
    virtual ~IMaterialModifier() = default;
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& material) = 0;
};

/// A component that can refuse pointers for the graphics on its object and below it.
struct IRaycastFilter {
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) = 0;
};

/// Something that a canvas draws: by itself a plain rectangle. An object shows only its first graphic.
///
/// A change marks it dirty, and it is rebuilt once before the frame is drawn. Marking an inactive graphic does
/// nothing, since enabling marks everything.
class Graphic : public UIBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// Multiplies the colours without a rebuild of the mesh. Controls show their state with it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);

    /// The default interface material while none is set.
    Ref<Material> GetMaterial() const { return _material ? _material : Material::DefaultUI(); }
    Ref<Material> OwnMaterial() const { return _material; }
    void SetMaterial(const Ref<Material>& material);

    /// What the modifiers made of the material at the last rebuild.
    Ref<Material> MaterialForRendering() const;

    /// None leaves the material's own texture in place.
    virtual Ref<Texture> MainTexture() const { return nullptr; }

    /// The nearest canvas, or none.
    Ref<Canvas> GetCanvas() const;

    /// The rectangle that it fills, in its local space.
    Rect GetRect() const { return GetRectTransform()->GetRect(); }

    /// As of the last rebuild, effects included.
    const MeshBuilder& GetMesh() const { return _mesh; }

    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    void SetAllDirty();

    /// Brings what is dirty up to date.
    virtual void Rebuild();

    /// Whether a pointer that is within the rectangle hits: asks the canvas groups, and the filters up to the canvas
    /// that draws it.
    virtual bool Raycast(Vector2 screenPoint, const Ref<Camera>& camera);

    /// How it is drawn under `depth` masks, at least one. A plain graphic ignores them.
    virtual StencilState StencilUnderMasks(int /*depth*/) const { return {}; }

    /// Whether its origin is moved to the nearest corner of a screen pixel when it is drawn.
    virtual bool SnapsToPixels() const { return false; }

    void OnCanvasChanged() override { SetAllDirty(); }

    bool RaycastTarget = true;

    /// Raised each time the vertices of an active graphic are marked dirty.
    Action<> VerticesDirtied;

protected:
    /// Replaces the contents of `mesh`.
    virtual void OnPopulateMesh(MeshBuilder& mesh);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override;
    void OnParentChanged() override { SetAllDirty(); }

    /// Frees the mesh's memory; for a disabled graphic.
    void ReleaseMesh() { _mesh = {}; }

private:
    void Mark(bool& dirty);

    Color _color = Color::White();
    Color _tint = Color::White();
    Ref<Material> _material;
    Ref<Material> _materialForRendering;
    MeshBuilder _mesh;
    bool _verticesDirty = false;
    bool _materialDirty = false;
    bool _queued = false;
};

} // namespace Zeph::Engine
