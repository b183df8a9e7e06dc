/*
 * Keeps a canvas's rectangle, scale, item list and merged mesh in step with the scene. Each frame
 * Fit runs first and settles the scale and pose of a root canvas; Rebatch then refreshes the items
 * and merges them if they changed; Submit offers the result to a draw queue. Nested canvases ask
 * the root for mode and camera. Only a canvas that sorts itself has items; the others leave theirs
 * to a canvas above.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/host/Screen.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

constexpr float LeastScaleFactor = 0.01f;

std::vector<Ref<Canvas>> enabledCanvases;

} // namespace

const std::vector<Ref<Canvas>>& Canvas::All()
{
    return enabledCanvases;
}

Ref<Canvas> Canvas::Enclosing(const Ref<Transform>& node)
{
    return node ? node->GetSceneObject()->GetComponentInParent<Canvas>() : nullptr;
}

Ref<Canvas> Canvas::RootCanvas() const
{
    const Ref<Canvas> above = Enclosing(GetTransform()->Parent());
    return above ? above->RootCanvas() : Ref<Canvas>(const_cast<Canvas*>(this));
}

bool Canvas::IsRootCanvas() const
{
    return !Enclosing(GetTransform()->Parent());
}

void Canvas::SetRenderMode(RenderMode mode)
{
    if (Assign(_renderMode, mode))
        Fit();
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera)
{
    if (Assign(_worldCamera, camera))
        Fit();
}

void Canvas::SetOverrideSorting(bool overrideSorting)
{
    if (Assign(_overrideSorting, overrideSorting))
        GetTransform()->MarkChanged();
}

int Canvas::SortingOrder() const
{
    // The climb ends at the root at the latest: a root canvas sorts itself, so Enclosing is not
    // null here.
    return SortsItself() ? _sortingOrder : Enclosing(GetTransform()->Parent())->SortingOrder();
}

void Canvas::SetScaleFactor(float factor)
{
    // NaN, infinity, zero and negative factors all become 0.01, so Fit can divide by the result.
    const bool usable = std::isfinite(factor) && factor > LeastScaleFactor;
    if (Assign(_scaleFactor, usable ? factor : LeastScaleFactor) && IsActive())
        BroadcastCanvasChanged();
}

bool Canvas::IsOverlay() const
{
    const Ref<Canvas> root = RootCanvas();
    return root->_renderMode != RenderMode::WorldSpace &&
        (root->_renderMode != RenderMode::ScreenSpaceCamera || !root->_worldCamera);
}

Ref<Camera> Canvas::EventCamera() const
{
    if (IsOverlay())
        return nullptr;
    const Ref<Camera> camera = RootCanvas()->_worldCamera;
    return camera ? camera : Camera::Main();
}

const std::vector<CanvasItem>& Canvas::Items()
{
    if (Assign(_placement, Placement())) {
        _items.clear();
        if (_placement)
            CollectItems(*GetTransform(), *_placement, _items);
        // Set here and cleared only by Rebatch, because a raycast may call Items first and use up
        // the change.
        _batchIsStale = true;
    }
    return _items;
}

void Canvas::Fit()
{
    if (!IsActive() || _renderMode == RenderMode::WorldSpace || !IsRootCanvas())
        return;
    const bool overlay = IsOverlay();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const bool scaled = scaler && scaler->Enabled();
    const Vector2 screen(Screen::Width(), Screen::Height());
    // Not overlay means camera mode with a camera set, since world space has already returned.
    const Rect area = !overlay ? _worldCamera->PixelRect()
        : scaled               ? scaler->OverlayArea(screen)
                               : Rect{0, 0, screen.x, screen.y};
    const Vector2 pixels = area.Size();
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    // Must precede the size, which divides by the factor: 1600x1200 pixels at factor 2 give a
    // rectangle of 800x600 units.
    if (scaled)
        SetScaleFactor(scaler->ScaleFor(pixels));

    const Ref<RectTransform> rect = GetRectTransform();
    const Vector2 size = pixels / _scaleFactor;
    rect->SetAnchorMin(Vector2(0.0f));
    rect->SetAnchorMax(Vector2(0.0f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetSizeDelta(size);
    if (overlay)
        SetWorldPose(Vector3(area.Center(), 0), Quaternion(1, 0, 0, 0), _scaleFactor);
    else
        PlaceBefore(*_worldCamera, size);
}

void Canvas::Rebatch()
{
    Items();
    if (!std::exchange(_batchIsStale, false))
        return;
    const Ref<Canvas> root = RootCanvas();
    PixelGrid grid;
    if (root->_renderMode != RenderMode::WorldSpace)
        grid = {root->GetRectTransform()->GetRect().Min(), root->_scaleFactor};
    _batcher.Build(_items, grid);
}

void Canvas::OnEnable()
{
    enabledCanvases.emplace_back(this);
    SetDrawn(true);
    GetTransform()->MarkChanged();
    Fit();
    // Fit broadcasts only if the scale factor changes, so the behaviours below are told here in
    // any case.
    BroadcastCanvasChanged();
}

void Canvas::OnDisable()
{
    std::erase(enabledCanvases, Ref<Canvas>(this));
    SetDrawn(false);
    GetTransform()->MarkChanged();
}

void Canvas::Submit(DrawQueue& queue)
{
    if (_batcher.IsEmpty())
        return;
    const Ref<Canvas> root = RootCanvas();
    const Camera* camera = queue.GetCamera();
    // The overlay is drawn only into a queue without a camera. Otherwise the layer is this
    // canvas's own, while mode and camera are the root's.
    const bool seen = IsOverlay() ? !camera
                                  : queue.Sees(GetSceneObject()->Layer()) &&
            (root->_renderMode == RenderMode::WorldSpace || camera == root->_worldCamera.Get());
    if (seen)
        _batcher.Submit(queue, root->GetTransform()->LocalToWorldMatrix(), _sortingOrder);
}

void Canvas::PlaceBefore(const Camera& camera, Vector2 size)
{
    // Half the height of the view at the plane. An orthographic size of 5 and a canvas 600 units
    // high give a scale of 10 / 600.
    const float halfHeight =
        camera.Orthographic ? camera.OrthographicSize : PlaneDistance * std::tan(glm::radians(camera.FieldOfView) / 2);
    const Ref<Transform> eye = camera.GetTransform();
    const Quaternion rotation = eye->Rotation();
    SetWorldPose(eye->Position() + rotation * Vector3(0, 0, PlaneDistance), rotation, 2 * halfHeight / size.y);
}

void Canvas::SetWorldPose(Vector3 position, Quaternion rotation, float scale)
{
    const Ref<Transform> transform = GetTransform();
    const Ref<Transform> parent = transform->Parent();
    // Dividing by the parent's scale cancels it: a wanted scale of 1 under a parent of 2 becomes
    // 0.5 locally. A zero component cannot be cancelled, so the pose is then left alone.
    const Vector3 inherited = parent ? parent->LossyScale() : Vector3(1.0f);
    if (inherited.x == 0 || inherited.y == 0 || inherited.z == 0)
        return;
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    transform->SetLocalScale(scale / inherited);
}

std::optional<CanvasPlacement> Canvas::Placement() const
{
    if (!IsActive() || !SortsItself())
        return std::nullopt;
    CanvasPlacement placement;
    placement.Version = GetTransform()->SubtreeVersion();
    placement.Alpha = CanvasGroup::EffectOn(GetTransform()->Parent()).Alpha;
    const Ref<Transform> root = RootCanvas()->GetTransform();
    // Each parent matrix goes on the left, which leads from canvas space to root space. A disabled
    // canvas anywhere from the parent up to and including the root hides this one.
    for (Ref<Transform> node = GetTransform(); node != root; node = node->Parent()) {
        placement.ToRoot = node->LocalMatrix() * placement.ToRoot;
        if (const Ref<Canvas> above = node->Parent()->GetComponent<Canvas>(); above && !above->Enabled())
            return std::nullopt;
    }
    return placement;
}

} // namespace Zeph::Engine
