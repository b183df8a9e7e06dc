#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/canvas/batching/CanvasBatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace Zeph::Engine {

enum class RenderMode {
    /// Over everything that the cameras draw. World units are screen pixels.
    ScreenSpaceOverlay,
    /// Fills the view of `WorldCamera`; without a camera it acts as an overlay.
    ScreenSpaceCamera,
    /// An object of the scene, for every camera that sees its layer.
    WorldSpace,
};

/// Draws the graphics below it, parents before children and earlier siblings before later ones.
///
/// A root canvas, one with no canvas above it, decides mode, camera and scale for all below it, and in screen space
/// drives its own rectangle. A nested canvas is drawn as a part of the one above unless it overrides the sorting.
/// A disabled canvas hides everything below it.
class Canvas final : public UIBehaviour, private Drawable {
public:
    /// The enabled canvases.
    static const std::vector<Ref<Canvas>>& All();

    /// The nearest canvas on `node` or above it, or none.
    static Ref<Canvas> Enclosing(const Ref<Transform>& node);

    Ref<Canvas> RootCanvas() const;
    bool IsRootCanvas() const;

    /// Whether it is drawn by itself, in its own sorting order.
    bool SortsItself() const { return _overrideSorting || IsRootCanvas(); }

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);

    Ref<Camera> WorldCamera() const { return _worldCamera; }
    void SetWorldCamera(const Ref<Camera>& camera);

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting);

    /// A higher order is drawn on top. A nested canvas that does not sort itself gives the order that it is drawn in.
    int SortingOrder() const;
    int OwnSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Pixels to the unit. A scaler on the same object sets it.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    /// Whether the root draws in the overlay.
    bool IsOverlay() const;

    /// The camera through which pointers meet the canvas; none in the overlay.
    Ref<Camera> EventCamera() const;

    /// What a canvas that sorts itself draws now, in order.
    const std::vector<CanvasItem>& Items();

    /// Brings a root canvas's scale and rectangle up to date with the screen and its camera.
    void Fit();

    /// Merges the meshes again if anything below has changed.
    void Rebatch();

    /// Distance from the camera in `ScreenSpaceCamera` mode.
    float PlaneDistance = 100;
    /// The sprite resolution at which one sprite pixel takes one unit.
    float ReferencePixelsPerUnit = 100;
    /// Bits 0 to 2 ask for texture coordinates 1 to 3. Our vertices always carry them, so it is only a record.
    int AdditionalShaderChannels = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Fit(); }

private:
    void Submit(DrawQueue& queue) override;
    void PlaceBefore(const Camera& camera, Vector2 size);
    void SetWorldPose(Vector3 position, Quaternion rotation, float scale);
    std::optional<CanvasPlacement> Placement() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    float _scaleFactor = 1;

    std::vector<CanvasItem> _items;
    /// What `_items` was collected from; none while the canvas draws nothing by itself.
    std::optional<CanvasPlacement> _placement;
    bool _batchIsStale = false;
    CanvasBatcher _batcher;
};

} // namespace Zeph::Engine
