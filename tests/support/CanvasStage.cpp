/*
 * Builds a canvas for tests, places rectangles and panels on it and measures where they ended up.
 * Placing and measuring use the same coordinates, counted from the parent's minimum corner, so an
 * area can be compared with the one that was asked for.
 */
#include "support/CanvasStage.h"

#include "engine/canvas/Bindings.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/RectUtility.h"
#include "engine/input/events/EventSystem.h"
#include "engine/reflect/Registry.h"

#include <ostream>

namespace Zeph::Testing {

using namespace Engine;

Ref<RectTransform> AddRect(const Ref<Component>& parent, Rect area)
{
    Ref<RectTransform> rect = SceneObject::CreateRect("Rect")->GetRectTransform();
    rect->SetParent(parent->GetTransform(), false);
    // With both anchors at 0 the offsets are the corners themselves: an area at (10, 20) of 30 x
    // 40 sets (10, 20) and (40, 60).
    rect->SetAnchorMin(Vector2(0.0f));
    rect->SetAnchorMax(Vector2(0.0f));
    rect->SetOffsets(area.Min(), area.Max());
    return rect;
}

Ref<Image> AddPanel(const Ref<Component>& parent, Rect area, Color color)
{
    Ref<Image> image = Add<Image>(parent, area);
    image->SetColor(color);
    return image;
}

Rect AreaOf(const Ref<Component>& component)
{
    // The component needs a parent that has a RectTransform.
    const Ref<RectTransform> parent = component->GetTransform()->Parent()->GetRectTransform();
    const Rect bounds = RectUtility::BoundsIn(*parent, *component->GetRectTransform());
    // Moves the origin to the parent's corner: bounds from (-40, -30) in a parent from (-50, -50)
    // start at (10, 20).
    return Rect::FromMinMax(bounds.Min() - parent->GetRect().Min(), bounds.Max() - parent->GetRect().Min());
}

Ref<Canvas> CreateStage()
{
    Registry::Global().Include(RegisterCanvasBindings);
    // A second stage reuses the event system that is already current.
    if (!EventSystem::Current())
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    Ref<Canvas> canvas = SceneObject::Create("Stage")->AddComponent<Canvas>();
    Attach<GraphicRaycaster>(canvas);
    return canvas;
}

} // namespace Zeph::Testing

// GoogleTest finds this by the namespace of Rect, and prints failures as "(1, 2, 3 x 4)".
void Zeph::Engine::PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
}
