/*
 * Registers the scrolling components with the registry: which members are saved, which ones
 * scripts can reach, and under what names. RegisterScrollingBindings is the way in; it includes
 * the canvas bindings first, then registers the paging and layering components, and leaves the
 * long list for the cell views to a helper of its own. The strings are a contract with saved data
 * and scripts, so a member can be renamed in C++ as long as its string stays.
 */
#include "ui/scrolling/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/input/events/EventBindings.h"
#include "ui/scrolling/CellScrollRect.h"
#include "ui/scrolling/PageViewScroll.h"
#include "ui/scrolling/ScrollPageTool.h"
#include "ui/scrolling/ScrollRectTool.h"
#include "ui/scrolling/ScrollViewLayers.h"

namespace Zeph {

using namespace Engine;

namespace {

// Fixes the class, so that each event below is named by its member pointer alone. Since the
// pointer is a template argument, every event gets a Get and Set pair of its own, which can be
// passed like any other getter and setter.
template <auto Field>
using Calls = CallsOf<CellScrollRect, Field>;

// The base view carries all the members, and the horizontal and vertical views build on it. A new
// member usually needs two entries here, one for saving and one for scripts; with only one of them
// it is either saved or reachable, not both.
void RegisterCellViews(Registry& registry)
{
    // The names follow the order of the types: the transform is "cell" and the number is "index".
    RegisterEvent<Ref<Transform>, int>(registry, "CellEvent", {"cell", "index"});
    // Many members appear twice, saved under an "m_" name and offered to scripts under a plain
    // one; reverseDirection goes by one name for both and needs a single entry. startCellIndex and
    // endCellIndex are saved only, while rubberScale and velocity are for scripts only. The
    // viewport and the scrollbar settings go through their setters on both routes, so neither
    // route writes the member behind the setter's back. hiddenContent and ViewTotalCount have no
    // setter. The three events are read-only fields: scripts work with the event that is there,
    // and only the saved form has a Set.
    registry.Component<CellScrollRect, UIBehaviour>("CellScrollRect")
        .SavedAndBound("reverseDirection", &CellScrollRect::reverseDirection)
        .Saved("startCellIndex", &CellScrollRect::startCellIndex)
        .Saved("endCellIndex", &CellScrollRect::endCellIndex)
        .Field("rubberScale", &CellScrollRect::rubberScale)
        .Saved("m_Content", &CellScrollRect::Content)
        .Field("content", &CellScrollRect::Content)
        .Saved("m_Horizontal", &CellScrollRect::Horizontal)
        .Field("horizontal", &CellScrollRect::Horizontal)
        .Saved("m_Vertical", &CellScrollRect::Vertical)
        .Field("vertical", &CellScrollRect::Vertical)
        .Saved("m_MovementType", &CellScrollRect::Movement)
        .Field("movementType", &CellScrollRect::Movement)
        .Saved("m_Elasticity", &CellScrollRect::Elasticity)
        .Field("elasticity", &CellScrollRect::Elasticity)
        .Saved("m_Inertia", &CellScrollRect::Inertia)
        .Field("inertia", &CellScrollRect::Inertia)
        .Saved("m_DecelerationRate", &CellScrollRect::DecelerationRate)
        .Field("decelerationRate", &CellScrollRect::DecelerationRate)
        .Saved("m_ScrollSensitivity", &CellScrollRect::ScrollSensitivity)
        .Field("scrollSensitivity", &CellScrollRect::ScrollSensitivity)
        .Saved("m_Viewport", &CellScrollRect::Viewport, &CellScrollRect::SetViewport)
        .Property("viewport", &CellScrollRect::Viewport, &CellScrollRect::SetViewport)
        .Saved("m_HorizontalScrollbar", &CellScrollRect::HorizontalScrollbar, &CellScrollRect::SetHorizontalScrollbar)
        .Property("horizontalScrollbar", &CellScrollRect::HorizontalScrollbar, &CellScrollRect::SetHorizontalScrollbar)
        .Saved("m_VerticalScrollbar", &CellScrollRect::VerticalScrollbar, &CellScrollRect::SetVerticalScrollbar)
        .Property("verticalScrollbar", &CellScrollRect::VerticalScrollbar, &CellScrollRect::SetVerticalScrollbar)
        .Saved("m_HorizontalScrollbarVisibility", &CellScrollRect::HorizontalScrollbarVisibility,
            &CellScrollRect::SetHorizontalScrollbarVisibility)
        .Property("horizontalScrollbarVisibility", &CellScrollRect::HorizontalScrollbarVisibility,
            &CellScrollRect::SetHorizontalScrollbarVisibility)
        .Saved("m_VerticalScrollbarVisibility", &CellScrollRect::VerticalScrollbarVisibility,
            &CellScrollRect::SetVerticalScrollbarVisibility)
        .Property("verticalScrollbarVisibility", &CellScrollRect::VerticalScrollbarVisibility,
            &CellScrollRect::SetVerticalScrollbarVisibility)
        .Saved("m_HorizontalScrollbarSpacing", &CellScrollRect::HorizontalScrollbarSpacing,
            &CellScrollRect::SetHorizontalScrollbarSpacing)
        .Property("horizontalScrollbarSpacing", &CellScrollRect::HorizontalScrollbarSpacing,
            &CellScrollRect::SetHorizontalScrollbarSpacing)
        .Saved("m_VerticalScrollbarSpacing", &CellScrollRect::VerticalScrollbarSpacing,
            &CellScrollRect::SetVerticalScrollbarSpacing)
        .Property("verticalScrollbarSpacing", &CellScrollRect::VerticalScrollbarSpacing,
            &CellScrollRect::SetVerticalScrollbarSpacing)
        .Saved("m_OnValueChanged", Calls<&CellScrollRect::OnValueChanged>::Get,
            Calls<&CellScrollRect::OnValueChanged>::Set)
        .ReadOnlyField("onValueChanged", &CellScrollRect::OnValueChanged)
        .Saved("m_OnCellShowed", Calls<&CellScrollRect::onCellShowed>::Get, Calls<&CellScrollRect::onCellShowed>::Set)
        .ReadOnlyField("onCellShowed", &CellScrollRect::onCellShowed)
        .Saved("m_OnCellHidden", Calls<&CellScrollRect::onCellHidden>::Get, Calls<&CellScrollRect::onCellHidden>::Set)
        .ReadOnlyField("onCellHidden", &CellScrollRect::onCellHidden)
        .Property("normalizedPosition", &CellScrollRect::NormalizedPosition, &CellScrollRect::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &CellScrollRect::HorizontalNormalizedPosition,
            &CellScrollRect::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &CellScrollRect::VerticalNormalizedPosition,
            &CellScrollRect::SetVerticalNormalizedPosition)
        .Field("velocity", &CellScrollRect::Velocity)
        .Property("hiddenContent", &CellScrollRect::HiddenContent)
        .Property("ViewTotalCount", &CellScrollRect::ViewTotalCount)
        .Method("InitCells", &CellScrollRect::InitCells, {"cellCount", "offset"})
        .Method("ClearCells", &CellScrollRect::ClearCells)
        .Method("RefreshCurShow", &CellScrollRect::RefreshCurShow, {"index", "refreshCallBack"})
        .Method("AddNewCellAtStart", &CellScrollRect::AddNewCellAtStart, {"callBack"})
        .Method("StopMovement", &CellScrollRect::StopMovement)
        .Method("SetContentAnchoredPosition", &CellScrollRect::SetContentAnchoredPosition, {"position"});
    // Both name CellScrollRect as their base, registered just above, and add no entries of their
    // own.
    registry.Component<CellHorizontalScrollRect, CellScrollRect>("CellHorizontalScrollRect");
    registry.Component<CellVerticalScrollRect, CellScrollRect>("CellVerticalScrollRect");
}

} // namespace

void RegisterScrollingBindings(Registry& registry)
{
    // UIBehaviour and ScrollRect serve as bases below but are not registered in this function or
    // its helper, so the canvas bindings are included before anything else.
    registry.Include(RegisterCanvasBindings);

    // "smooting" is the name the value is saved under as well as the one scripts use, so changing
    // the string would cut off data saved under it. The three callbacks are offered as plain
    // fields, and SetOnPageChanged, SetOnBeginDrag and SetOnDrag are registered beside them.
    registry.Component<PageViewScroll>("PageViewScroll")
        .SavedAndBound("smooting", &PageViewScroll::smooting)
        .SavedAndBound("sensitivity", &PageViewScroll::sensitivity)
        .Field("OnPageChanged", &PageViewScroll::OnPageChanged)
        .Field("OnBeginDragHandler", &PageViewScroll::OnBeginDragHandler)
        .Field("OnDragHandler", &PageViewScroll::OnDragHandler)
        .Method("RefreshPosList", &PageViewScroll::RefreshPosList)
        .Method("GetPageIndex", &PageViewScroll::GetPageIndex)
        .Method("ScrollTo", &PageViewScroll::ScrollTo, {"index"})
        .Method("SetOnPageChanged", &PageViewScroll::SetOnPageChanged, {"onPageChanged"})
        .Method("SetOnBeginDrag", &PageViewScroll::SetOnBeginDrag, {"onBeginDrag"})
        .Method("SetOnDrag", &PageViewScroll::SetOnDrag, {"onDrag"});
    // The names stand in the order of the parameters, and a default is written into the name's
    // string. A call with only the first four arguments therefore gets no callback, a dragNum of
    // 3, no animation and a smoothTime of 0.2. A default changed here has to suit InitTool itself.
    registry.Component<ScrollPageTool>("ScrollPageTool")
        .Method("InitTool", &ScrollPageTool::InitTool,
            {"scroll", "pageCount", "curPage", "pageSize", "cb = null", "dragNum = 3", "isShowAnim = false",
                "smoothTime = 0.2f"});
    // The parent is the one thing a scene or a script has to supply here; no methods are
    // registered.
    registry.Component<ScrollViewLayers>("ScrollViewLayers")
        .SavedAndBound("parentScrollRect", &ScrollViewLayers::parentScrollRect);
    // Offers nothing beyond its base, but needs an entry to be known by its own name.
    registry.Component<ScrollRectTool, ScrollRect>("ScrollRectTool");
    RegisterCellViews(registry);
}

} // namespace Zeph
