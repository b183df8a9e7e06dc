/*
 * Brings a scroll view to a page, either at once or in a smoothed glide. InitTool has to come
 * first; until it has stored a scroll view, the end of a drag and the updates do nothing. A drag's
 * end picks the page and hands it to ChangePage, which sets the target, and Update approaches that
 * frame by frame and reports a changed page on arrival.
 */
#include "ui/scrolling/ScrollPageTool.h"

#include "base/Numeric.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/host/Time.h"
#include "engine/math/Mathf.h"

namespace Zeph {

using namespace Engine;

namespace {

/// A snap that is this near, in normalized units, ends.
constexpr float NearEnough = 0.01f;

Ref<Transform> FirstChildOf(const Ref<Transform>& parent)
{
    return parent && parent->ChildCount() > 0 ? parent->GetChild(0) : nullptr;
}

} // namespace

void ScrollPageTool::InitTool(const Ref<ScrollRect>& scroll, int pageCount, int curPage, float pageSize,
    const Action<int>& cb, int dragNum, bool isShowAnim, float smoothTime)
{
    if (!scroll)
        throw Error("ScrollRect component can't be null!");
    const Ref<Transform> content = FirstChildOf(FirstChildOf(scroll->GetTransform()));
    if (!content)
        throw Error("ScrollRect don't have a content!");
    const Ref<LinearLayoutGroup> group = content->GetComponent<LinearLayoutGroup>();

    // Nothing is stored until both checks have passed, so a call that throws leaves the tool as it
    // was.
    _scroll = scroll;
    _pageCount = std::max(pageCount, 1);
    _curPageIndex = WrappingSubtract(curPage, 1);
    _changePageCallBack = cb;
    _dragNum = dragNum;
    _scrollSmoothTime = smoothTime;
    _pageAreaSize = pageSize + (group ? group->Spacing() : 0);
    // A page in range counts as unchanged here and brings no callback. Page 9 of 5 is clamped from
    // index 8 to 4, which does count as a change.
    ChangePage(_curPageIndex, isShowAnim);
}

void ScrollPageTool::OnEndDrag(PointerEventData&)
{
    if (!_scroll)
        return;
    const float total = _pageAreaSize * static_cast<float>(_pageCount - 1);
    const float offset =
        _scroll->HorizontalNormalizedPosition() * total - _pageAreaSize * static_cast<float>(_curPageIndex);
    // With a page area of 800, 5 pages and index 1, a position of 0.35 is 1120 along, an offset of
    // 320. A dragNum of 3 asks for 240, so the page turns; an offset of 200 would glide back.
    const bool turns = std::abs(offset) >= _pageAreaSize / 10 * static_cast<float>(_dragNum);
    ChangePage(_curPageIndex + (!turns ? 0 : offset >= 0 ? 1 : -1));
}

void ScrollPageTool::Update()
{
    if (!_scrollNeedMove || !_scroll)
        return;
    const float position = _scroll->HorizontalNormalizedPosition();
    _scroll->Velocity.x = 0;
    if (std::abs(position - _scrollTargetValue) >= NearEnough) {
        _scroll->SetHorizontalNormalizedPosition(
            Mathf::SmoothDamp(position, _scrollTargetValue, _scrollCurVelocity, _scrollSmoothTime, Time::DeltaTime()));
        return;
    }
    _scroll->SetHorizontalNormalizedPosition(_scrollTargetValue);
    // Cleared before the callback, so that a glide which the callback starts is not cancelled.
    _scrollNeedMove = false;
    if (_isChangePageSuccess && _changePageCallBack)
        _changePageCallBack(_curPageIndex);
}

void ScrollPageTool::ChangePage(int pageIndex, bool isShowAnim)
{
    pageIndex = std::clamp(pageIndex, 0, _pageCount - 1);
    _isChangePageSuccess = std::exchange(_curPageIndex, pageIndex) != pageIndex;
    // Index 2 of 5 pages lies at 0.5. A single page is handled apart, as it would divide by zero.
    _scrollTargetValue = _pageCount > 1 ? static_cast<float>(pageIndex) / static_cast<float>(_pageCount - 1) : 0;
    _scrollCurVelocity = 0;
    // Without animation this also ends a running glide, and no callback follows, since Update
    // alone makes it.
    _scrollNeedMove = isShowAnim;
    if (!isShowAnim)
        _scroll->SetHorizontalNormalizedPosition(_scrollTargetValue);
}

} // namespace Zeph
