// The scroller's scrollbars: their values, visibility and layout.

#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/scrolling/Scroller.h"
#include "engine/host/Log.h"

#include <cmath>

namespace Zeph::Engine {
namespace {

/// Content that is larger than the view by no more than this needs no scrolling.
constexpr float LeastExcess = 0.01f;

Vector2 With(Vector2 vector, int axis, float value)
{
    vector[axis] = value;
    return vector;
}

} // namespace

// The pass for widths settles the viewport in both dimensions. The bars follow in the pass for
// heights, because their length depends on which axes need scrolling in that viewport.
void Scroller::Arrange(int axis)
{
    if (!Content)
        return;
    if (axis == 0)
        ArrangeViewport();
    else
        ArrangeScrollbars();
}

void Scroller::SetScrollbar(int axis, const Ref<Scrollbar>& control)
{
    // Must come before the control is replaced, or the old scrollbar would keep its listener and
    // go on moving the content.
    ListenToScrollbar(axis, false);
    Set(_bars[axis].Control, control);
    ListenToScrollbar(axis, IsActiveAndEnabled());
}

void Scroller::ListenToScrollbar(int axis, bool listen)
{
    Bar& bar = _bars[axis];
    if (!bar.Control)
        return;
    // Taking the former listener out first means that repeated calls to listen leave just one
    // attached.
    bar.Control->OnValueChanged.RemoveListener(std::exchange(bar.Listener, nullptr));
    if (!listen)
        return;
    bar.Listener = [self = Ref<Scroller>(this), axis](float value) {
        if (!self->_bars[axis].IsBeingSet)
            self->SetNormalizedAlong(axis, value);
    };
    bar.Control->OnValueChanged.AddListener(bar.Listener);
}

void Scroller::UpdateScrollbars(Vector2 offset)
{
    for (int axis = 0; axis < 2; ++axis) {
        const Ref<Scrollbar> control = _bars[axis].Control;
        if (!control)
            continue;
        const float content = _contentBounds.Size()[axis];
        // The handle shrinks while the content is pulled past an edge: a view of 100 over content
        // of 400 gives 0.25, and 0.2 when pulled by 20.
        const float view = _viewBounds.Size()[axis] - std::abs(offset[axis]);
        control->SetSize(content > 0 && ContentShare() >= 0 ? view / content * ContentShare() : 1);
        _bars[axis].IsBeingSet = true;
        Log::Guard([&] { control->SetValue(ReadNormalized(axis)); });
        // Has to be lowered once the value is set, or the listener would go on ignoring the user's
        // own changes to the bar.
        _bars[axis].IsBeingSet = false;
    }
}

void Scroller::ShowNeededScrollbars()
{
    for (int axis = 0; axis < 2; ++axis) {
        const Bar& bar = _bars[axis];
        if (!bar.Control)
            continue;
        if (bar.Visibility != ScrollbarVisibility::Permanent)
            bar.Control->GetSceneObject()->SetActive(NeedsScrolling(axis));
        // Compares whether the viewport gives up room now with whether it should, and asks for a
        // new layout only when the two differ. A bar takes its room from the other axis, hence the
        // index.
        if (TakesRoom(axis) && (_viewport->SizeDelta()[1 - axis] != 0) != (NeedsScrolling(axis) && RoomFor(axis) != 0))
            SetDirty();
    }
}

bool Scroller::NeedsScrolling(int axis) const
{
    return _contentBounds.Size()[axis] > _viewBounds.Size()[axis] + LeastExcess;
}

bool Scroller::TakesRoom(int axis) const
{
    const auto isChild = [this](const Bar& bar) {
        return !bar.Control || bar.Control->GetTransform()->Parent() == GetTransform();
    };
    // The tests run in order, so the viewport is known to exist before its parent is read. A
    // missing bar counts as a child and does not stand in the other's way.
    return _bars[axis].Control && _bars[axis].Visibility == ScrollbarVisibility::AutoHideAndExpandViewport &&
        _viewport && _viewport->Parent() == GetTransform() && isChild(_bars[0]) && isChild(_bars[1]);
}

float Scroller::RoomFor(int axis) const
{
    // The thickness lies across the bar's own axis, so a horizontal bar gives its height. The
    // control must be set; callers make sure through TakesRoom.
    return _bars[axis].Control->GetRectTransform()->GetRect().Size()[1 - axis] + _bars[axis].Spacing;
}

void Scroller::ArrangeViewport()
{
    if (!TakesRoom(0) && !TakesRoom(1))
        return;
    // Starting from the whole area takes back the room of a bar that is no longer needed.
    RectUtility::Stretch(*_viewport);
    Layout::RebuildNow(Content);
    UpdateBounds();
    // The vertical bar comes up twice, since the room that the horizontal one takes may make it necessary.
    for (const int axis : {1, 0, 1}) {
        // A size delta other than zero means that this bar already has its room, so the second
        // visit to the vertical bar does not count it twice.
        if (!TakesRoom(axis) || !NeedsScrolling(axis) || _viewport->SizeDelta()[1 - axis] != 0)
            continue;
        _viewport->SetSizeDelta(With(_viewport->SizeDelta(), 1 - axis, -RoomFor(axis)));
        // The content may change its size with the smaller viewport, so it is laid out and
        // measured again before the next bar is judged.
        Layout::RebuildNow(Content);
        UpdateBounds();
    }
}

void Scroller::ArrangeScrollbars()
{
    // Each bar leaves the corner free for the other.
    for (int axis = 0; axis < 2; ++axis) {
        const int other = 1 - axis;
        if (!_bars[axis].Control || !TakesRoom(other))
            continue;
        const Ref<RectTransform> bar = _bars[axis].Control->GetRectTransform();
        bar->SetAnchorMin(With(bar->AnchorMin(), axis, 0));
        bar->SetAnchorMax(With(bar->AnchorMax(), axis, 1));
        bar->SetAnchoredPosition(With(bar->AnchoredPosition(), axis, 0));
        // With the anchors at both ends, a negative delta shortens the bar: along a side of 300,
        // with 20 for the other bar, it becomes 280 long.
        bar->SetSizeDelta(With(bar->SizeDelta(), axis, NeedsScrolling(other) ? -RoomFor(other) : 0));
    }
    UpdateBounds();
}

} // namespace Zeph::Engine
