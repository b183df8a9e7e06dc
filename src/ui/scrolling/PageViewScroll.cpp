/*
 * Lets the end of a drag glide to a page. RefreshPosList must run first, as it finds the scroll
 * view and the positions that the drag's end compares. The nearest page goes through ScrollTo,
 * which records it and tells the listener before the glide starts; Update then moves the view
 * until the time is up or a new drag begins.
 */
#include "ui/scrolling/PageViewScroll.h"

#include "base/Error.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/host/Time.h"
#include "engine/math/Mathf.h"

namespace Zeph {

using namespace Engine;

void PageViewScroll::RefreshPosList()
{
    _posList.clear();
    _rect = GetComponent<ScrollRect>();
    const int children = _rect->Content->ChildCount();
    if (children == 0 || !_rect->Content->GetComponent<HorizontalLayoutGroup>())
        throw InvalidOperationError("The content of a page view needs children and a horizontal layout group.");
    // 5 children give the positions 0, 1/3, 2/3 and 1. The minimum of 1 keeps the division below
    // from having a zero divisor.
    const int last = std::max(children - 2, 1);
    for (int page = 0; page <= last; ++page)
        _posList.push_back(static_cast<float>(page) / static_cast<float>(last));
}

float PageViewScroll::ScrollTo(int index)
{
    if (index < 0 || index >= static_cast<int>(_posList.size()))
        return 0;
    const float position = _posList[index];
    SetPageIndex(index);
    return position;
}

void PageViewScroll::OnBeginDrag(PointerEventData&)
{
    _isSnapping = false;
    if (OnBeginDragHandler)
        OnBeginDragHandler();
}

void PageViewScroll::OnDrag(PointerEventData&)
{
    if (OnDragHandler)
        OnDragHandler();
}

void PageViewScroll::OnEndDrag(PointerEventData&)
{
    const float position = Mathf::Clamp01(_rect->HorizontalNormalizedPosition());
    if (_posList.empty())
        throw ArgumentOutOfRangeError("The page view has no pages.");
    // On a tie the lower page wins, since min_element returns the first of equal elements.
    const auto nearest = std::min_element(_posList.begin(), _posList.end(),
        [position](float left, float right) { return std::abs(left - position) < std::abs(right - position); });
    _target = ScrollTo(static_cast<int>(nearest - _posList.begin()));
    _snapTime = 0;
    _isSnapping = true;
}

void PageViewScroll::Update()
{
    if (!_isSnapping)
        return;
    _snapTime += Time::DeltaTime();
    const float factor = _snapTime * smooting;
    // Decided before the move, so the frame in which the factor reaches 1 still sets the position.
    _isSnapping = factor < 1;
    _rect->SetHorizontalNormalizedPosition(Mathf::Lerp(_rect->HorizontalNormalizedPosition(), _target, factor));
    // A move too small to count would leave the view its velocity, with which it coasts off the page.
    _rect->Velocity.x = 0;
}

void PageViewScroll::SetPageIndex(int index)
{
    // Stored before the call, so a handler that asks for the page index gets the new one.
    _currentPageIndex = index;
    if (OnPageChanged)
        OnPageChanged(index);
}

} // namespace Zeph
