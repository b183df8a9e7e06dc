/*
 * Describes the canvas toolkit to the registry by tying names to enum values, accessors, fields
 * and functions of the C++ classes. Input and text go in first, then the core canvas types, and
 * the graphic, layout and control classes last. A property with side effects is tied to its
 * setter, while a plain field is tied directly and its new value is found when the toolkit next
 * reads it.
 */
#include "engine/canvas/Bindings.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/CanvasUpdates.h"
#include "engine/canvas/GraphicRaycaster.h"
#include "engine/canvas/PolygonCollider2D.h"
#include "engine/canvas/RectUtility.h"
#include "engine/input/Bindings.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Bindings.h"

namespace Zeph::Engine {

void RegisterCanvasBindings(Registry& registry)
{
    registry.Include(RegisterInputBindings);
    registry.Include(RegisterTextBindings);

    // Registered ahead of the components below that name it as their base.
    registry.Component<UIBehaviour>("Zeph.Engine.UIBehaviour");
    registry.Enum<RenderMode>("Zeph.Engine.RenderMode")
        .Value("ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay)
        .Value("ScreenSpaceCamera", RenderMode::ScreenSpaceCamera)
        .Value("WorldSpace", RenderMode::WorldSpace);
    // SortingOrder appears twice because a nested canvas may report the order of the one above.
    // With 3 of its own under a canvas of 7 and no override, the Saved getter gives 3 and the
    // Property getter 7, so its own number is not lost to the inherited one.
    registry.Component<Canvas, UIBehaviour>("Zeph.Engine.Canvas")
        .SavedAndBound("RenderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .SavedAndBound("WorldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera)
        .SavedAndBound("OverrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting)
        .SavedAndBound("ScaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor)
        .Saved("SortingOrder", &Canvas::OwnSortingOrder, &Canvas::SetSortingOrder)
        .Property("SortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .SavedAndBound("PlaneDistance", &Canvas::PlaneDistance)
        .SavedAndBound("ReferencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit)
        .SavedAndBound("AdditionalShaderChannels", &Canvas::AdditionalShaderChannels)
        .Property("RootCanvas", &Canvas::RootCanvas)
        .Property("IsRootCanvas", &Canvas::IsRootCanvas)
        .StaticMethod("ForceUpdateCanvases", &CanvasUpdates::ForceUpdate);
    registry.Component<CanvasScaler, UIBehaviour>("Zeph.Engine.CanvasScaler")
        .SavedAndBound("UiScaleMode", &CanvasScaler::UiScaleMode)
        .SavedAndBound("ScaleFactor", &CanvasScaler::ScaleFactor)
        .SavedAndBound("ReferenceResolution", &CanvasScaler::ReferenceResolution)
        .SavedAndBound("MatchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight);
    registry.Enum<CanvasScaler::ScaleMode>("Zeph.Engine.CanvasScaler.ScaleMode")
        .Value("ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Alpha and Interactable need their setters, which clamp, mark or broadcast. BlocksRaycasts
    // needs none, since EffectOn reads the field afresh on each call.
    registry.Component<CanvasGroup, UIBehaviour>("Zeph.Engine.CanvasGroup")
        .SavedAndBound("Alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .SavedAndBound("Interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .SavedAndBound("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    registry.Component<GraphicRaycaster, Raycaster>("Zeph.Engine.GraphicRaycaster");
    registry.Component<PolygonCollider2D>("Zeph.Engine.PolygonCollider2D")
        .SavedAndBound("Points", &PolygonCollider2D::Points);
    // The names in braces follow the order of the C++ parameters.
    registry.Static("Zeph.Engine.RectUtility")
        .Method("ScreenToLocal", &RectUtility::ScreenToLocal, {"rect", "screenPoint", "camera"})
        .Method("LocalToScreen", &RectUtility::LocalToScreen, {"rect", "localPoint", "camera"})
        .Method("ContainsScreenPoint", &RectUtility::ContainsScreenPoint, {"rect", "screenPoint", "camera"});

    RegisterGraphicClasses(registry);
    RegisterLayoutClasses(registry);
    RegisterControlClasses(registry);
}

} // namespace Zeph::Engine
