// When the recycled-cell view adds and removes rows, and where it thinks it is in the whole list.

#include "base/Numeric.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/host/Application.h"
#include "ui/scrolling/CellScrollRect.h"

namespace Zeph {

using namespace Engine;

namespace {

/// A move across more rows than this skips them instead of passing each through a cell.
constexpr int LeastLeap = 64;
/// Ends a step whose rows never fill the room. The next move goes on with it.
constexpr int MaxRowsPerStep = 8192;

} // namespace

float CellScrollRect::ReadNormalized(int axis) const
{
    const std::optional<Estimate> estimate = EstimateAlong(axis);
    if (!estimate)
        return 0.5f;
    // Nothing is out of view, so there is no length to divide by and the result is one of the two
    // ends.
    if (estimate->Hidden <= 0)
        return estimate->Passed > 0 ? 1 : 0;
    return static_cast<float>(estimate->Passed / estimate->Hidden);
}

float CellScrollRect::DistanceTo(int axis, float normalized) const
{
    const std::optional<Estimate> estimate = EstimateAlong(axis);
    if (!estimate)
        return 0;
    const auto forward = static_cast<float>(normalized * estimate->Hidden - estimate->Passed);
    // Scrolling on moves the content up but to the left, hence the sign. With 4500 hidden and 900
    // passed, a target of 0.5 is 1350 away: 1350 for y, -1350 for x.
    return axis == 0 ? -forward : forward;
}

float CellScrollRect::ContentShare() const
{
    // The shown part of all items; -1 stands for a list that is empty or endless.
    return _totalCount > 0 ? static_cast<float>(WindowSize()) / static_cast<float>(_totalCount) : -1;
}

bool CellScrollRect::ContentMoved(const Rect& view, const Rect& content)
{
    if (!Application::IsPlaying())
        return false;
    if (!Leap(view, content))
        return UpdateCells(view, content);
    // A leap moves the content and gives its cells other items, so the bounds passed in no longer
    // hold. The layout has to be redone before they are measured again.
    Layout::RebuildNow(Content);
    UpdateCells(view, RectUtility::BoundsIn(*View(), *Content));
    return true;
}

bool CellScrollRect::UpdateCells(const Rect& view, const Rect& content)
{
    const float gapAtStart = GapAtStart(view, content);
    const float gapAtEnd = GapAtEnd(view, content);
    // Rows go before others come, so that the new ones find parked cells. A gap is negative where
    // the content reaches past the view. If it does so by 250 and the threshold is 100, the room
    // is 150 and two rows of 100 go, which leaves 50 out of view.
    bool changed = RepeatRows(&CellScrollRect::DeleteCellAtEnd, -gapAtEnd - _threshold, true);
    changed |= RepeatRows(&CellScrollRect::DeleteCellAtStart, -gapAtStart - _threshold, true);
    changed |= RepeatRows(&CellScrollRect::NewCellAtEnd, gapAtEnd, false);
    changed |= RepeatRows(&CellScrollRect::NewCellAtStart, gapAtStart, false);
    return changed;
}

bool CellScrollRect::RepeatRows(float (CellScrollRect::*operation)(), double room, bool inclusive)
{
    double total = 0;
    for (int rows = 0; rows < MaxRowsPerStep && (inclusive ? total <= room : total < room); ++rows) {
        const float size = (this->*operation)();
        // Catches NaN as well as 0, the answer of an operation that did nothing.
        if (!(size > 0))
            break;
        total += size;
    }
    return total > 0;
}

bool CellScrollRect::Leap(const Rect& view, const Rect& content)
{
    const int perRow = ContentConstraintCount();
    const float length = content.Size()[_axis];
    if (ShownCount() < 1 || !(length > 0))
        return false;
    // The same average as the normalized position's, so that a leap lands where that asks.
    const double rowSize = static_cast<double>(length) * perRow / ShownCount();
    const float viewLength = view.Size()[_axis];
    // The gap plus the content's length less the view's is the distance from the content's start
    // to the view's start. A gap of 9000, a length of 1000, a view of 500 and rows of 100 make 95
    // rows.
    int64_t ahead = FloorToInt((GapAtEnd(view, content) + length - viewLength) / rowSize);
    int64_t back = FloorToInt((GapAtStart(view, content) + length - viewLength) / rowSize);
    const int64_t shownRows = ShownCount() / perRow;
    if (HasEnds()) {
        // Limits the leap to the full rows that the list still has on that side.
        ahead = std::min(ahead, (int64_t{_totalCount} - endCellIndex) / perRow);
        back = std::min<int64_t>(back, startCellIndex / perRow);
    }
    // A leap has to clear the whole old window, so that no item is in both the old and the new
    // one.
    if (std::max(ahead, back) < shownRows + LeastLeap)
        return false;

    // A short last row is dropped first, so that the window that leaps is made of full rows.
    if (ShownCount() % perRow != 0)
        RemoveLastRow();
    const int64_t rows = ahead > back ? ahead : -back;
    const int oldStart = startCellIndex;
    startCellIndex = WrappingAdd(startCellIndex, static_cast<int>(rows * perRow));
    endCellIndex = WrappingAdd(startCellIndex, ShownCount());
    // Brings the content back to the view by the length of the skipped rows. The cells keep their
    // places and just stand for other items.
    ShiftContent(-GetVector(static_cast<float>(static_cast<double>(rows) * rowSize)));
    // The indexes are already the new ones, so the old items are counted from the saved start.
    // Every hidden event comes before the first shown event.
    for (int i = 0; i < ShownCount(); ++i)
        onCellHidden.Invoke(Content->GetChild(i + 1), WrappingAdd(oldStart, i));
    for (int i = 0; i < ShownCount(); ++i)
        onCellShowed.Invoke(Content->GetChild(i + 1), WrappingAdd(startCellIndex, i));
    return true;
}

float CellScrollRect::GapAtStart(const Rect& view, const Rect& content) const
{
    // The y axis points up, so a vertical list starts at the upper edge.
    return _axis == 0 ? content.Min().x - view.Min().x : view.Max().y - content.Max().y;
}

float CellScrollRect::GapAtEnd(const Rect& view, const Rect& content) const
{
    return _axis == 0 ? view.Max().x - content.Max().x : content.Min().y - view.Min().y;
}

std::optional<CellScrollRect::Estimate> CellScrollRect::EstimateAlong(int axis) const
{
    if (_totalCount <= 0 || WindowSize() <= 0)
        return std::nullopt;
    const Rect& view = ViewBounds();
    const Rect& content = ContentBounds();
    // An item's share of the length, which in a grid is only part of a row. If 10 shown items
    // cover 500, it is 50. With 100 items, a start of 16 and a view of 500 that begins 100 into
    // the window, Passed is 900 and Hidden is 4500.
    const double itemSize = static_cast<double>(content.Size()[axis]) / WindowSize();
    const double intoWindow = axis == 0 ? view.Min().x - content.Min().x : content.Max().y - view.Max().y;
    return Estimate{intoWindow + itemSize * startCellIndex, itemSize * _totalCount - view.Size()[axis]};
}

} // namespace Zeph
