/*
 * Tests a screen point against the items of a canvas in drawing order and records each graphic
 * hit, with a rank that tells which hit is drawn on top.
 */
#include "engine/canvas/GraphicRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/graphics/Graphic.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

RaycastResult::DrawRank RankOf(const Canvas& canvas, const Ref<Camera>& camera)
{
    // Canvases that tie are drawn in the order in which they were made.
    RaycastResult::DrawRank rank{
        .Overlay = !camera, .SortingOrder = canvas.SortingOrder(), .CanvasOrder = canvas.GetInstanceID()};
    if (camera) {
        const float distance = camera->WorldToScreenPoint(canvas.RootCanvas()->GetTransform()->Position()).z;
        // A NaN would leave the hits without an order.
        rank.CameraDepth = std::isnan(camera->Depth) ? 0 : camera->Depth;
        // Negated so that a nearer canvas has the larger value.
        rank.Nearness = std::isnan(distance) ? 0 : -distance;
    }
    return rank;
}

} // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results)
{
    Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    const Ref<Camera> camera = canvas->EventCamera();
    if (!canvas->IsOverlay() && !(camera && camera->PixelRect().Contains(screenPoint)))
        return;
    // A canvas that does not sort itself has no items, so the list comes from the one that draws
    // it. The root ends the climb.
    while (!canvas->SortsItself())
        canvas = Canvas::Enclosing(canvas->GetTransform()->Parent());

    RaycastResult::DrawRank rank = RankOf(*canvas, camera);
    for (const CanvasItem& item : canvas->Items()) {
        // Counted before the skip, so the number follows the position in the full item list.
        ++rank.OrderInCanvas;
        Graphic& graphic = *item.Source;
        if (item.Role == CanvasItem::Kind::EndMask || !graphic.RaycastTarget)
            continue;
        const Ref<RectTransform> rect = graphic.GetRectTransform();
        // The list may reach beyond this raycaster's object, so IsChildOf drops graphics outside
        // it.
        if (RectUtility::ContainsScreenPoint(*rect, screenPoint, camera) && rect->IsChildOf(GetTransform()) &&
            graphic.Raycast(screenPoint, camera))
            results.push_back({graphic.GetSceneObject(), camera, rank});
    }
}

} // namespace Zeph::Engine
