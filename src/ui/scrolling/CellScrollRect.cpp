/*
 * Recycles a stock of cells between the content, where they show items, and a parking container
 * beside it. Starting a list parks what is shown, tops up the stock and adds the first rows; after
 * that, rows come and go one by one as the content moves. The window from startCellIndex up to,
 * but not including, endCellIndex has to match the content's children after the template, so the
 * methods that add or remove rows step an index for every cell. They then shift the content where
 * needed, so that the other rows keep their place.
 */
#include "ui/scrolling/CellScrollRect.h"

#include "base/Numeric.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/object/Instantiate.h"

namespace Zeph {

using namespace Engine;

namespace {

/// Keeps a template of next to no size from asking for endless cells.
constexpr int MaxRowsInView = 4096;

/// Moves an index on and returns what it was. The indexes of a list without ends wrap round.
int Step(int& index, int by)
{
    return std::exchange(index, WrappingAdd(index, by));
}

} // namespace

void CellScrollRect::InitCells(int cellCount, int offset)
{
    if (!Application::IsPlaying())
        return;
    _totalCount = cellCount;
    StopMovement();
    // Both ends start at one index, so the window is empty and grows from there. With 100 items
    // and an offset of 10 it starts at 10 and grows upwards, or in reverse at 90 and grows
    // downwards.
    startCellIndex = endCellIndex = reverseDirection ? WrappingSubtract(cellCount, offset) : offset;
    if (HasEnds() && startCellIndex % ContentConstraintCount() != 0)
        Log::Warning("Grid will become strange since we can't fill items in the first line");
    HideAllCells();
    // With one cell to a row, 10 in stock and enough items, the loop below stops after 5 rows,
    // when 5 cells are left parked.
    CreateCellOnInit();
    // The bound shrinks as cells are taken, so not all are shown. Callers rely on how many are.
    for (int rows = 0; rows < HiddenContent()->ChildCount(); ++rows)
        reverseDirection ? NewCellAtStart() : NewCellAtEnd();

    Vector2 position = Content->AnchoredPosition();
    position[_axis] = 0;
    Content->SetAnchoredPosition(position);
    Layout::RebuildNow(Content);
}

void CellScrollRect::ClearCells()
{
    if (!Application::IsPlaying())
        return;
    // A count of 0 is a list with ends, so no row can be added at either end until the next
    // InitCells. The stock stays parked for it.
    _totalCount = startCellIndex = endCellIndex = 0;
    HideAllCells();
}

void CellScrollRect::RefreshCurShow(int index, const CellCallback& refreshCallBack)
{
    // The count drops even when the item lies outside the window or there is no callback.
    Step(_totalCount, -1);
    if (index < startCellIndex || index > endCellIndex)
        return;
    // Worked out in 64 bits, since the indexes of an endless list can reach the smallest int, from
    // which 1 can't be taken.
    int64_t low = reverseDirection ? int64_t{startCellIndex} - 1 : index;
    int64_t high = reverseDirection ? int64_t{index} - 1 : endCellIndex;
    if (low <= -1) {
        low = 0;
        high = index;
    }
    if (high >= _totalCount) {
        high = int64_t{_totalCount} - 1;
        Step(endCellIndex, -1);
    }
    // Walks back from the last shown cell. In a forward list of 10 with items 2 to 5 shown,
    // removing item 4 gives the fourth child index 5 and the third index 4; the cells before them
    // are left alone.
    for (int child = ShownCount(); refreshCallBack && child >= 1 && --high >= low; --child)
        refreshCallBack(Content->GetChild(child), static_cast<int>(high));
}

void CellScrollRect::AddNewCellAtStart(const CellCallback& callBack)
{
    Step(_totalCount, 1);
    if (startCellIndex != 0 || !callBack)
        return;
    // The window stays at 0 while the items move up by one, so child n is filled again as item n -
    // 1.
    for (int child = std::min(endCellIndex, ShownCount()); child >= 1; --child)
        callBack(Content->GetChild(child), child - 1);
}

int CellScrollRect::ViewTotalCount()
{
    if (_viewTotalCount >= 1)
        return _viewTotalCount;
    // The template is measured, spacing included, before it is deactivated. A view of 500 with
    // cells of 120 gives 5 rows. A result of 0 is not kept: the next call measures again.
    const float size = GetSize(TemplateCell()->GetTransform());
    _viewTotalCount = size > 0 ? std::clamp(CeilToInt(View()->Size()[_axis] / size), 0, MaxRowsInView) : 0;
    TemplateCell()->SetActive(false);
    return _viewTotalCount;
}

Ref<Transform> CellScrollRect::HiddenContent()
{
    // The container sits beside the content and not in it, because ShownCount takes every child of
    // the content but the template for a shown cell.
    if (!_hiddenContent)
        _hiddenContent = Content->Parent()->Find("HiddenContent");
    if (!_hiddenContent) {
        const Ref<SceneObject> object = SceneObject::Create("HiddenContent");
        object->SetLayer(Content->GetSceneObject()->Layer());
        _hiddenContent = object->GetTransform();
        _hiddenContent->SetParent(Content->Parent());
    }
    return _hiddenContent;
}

float CellScrollRect::ContentSpacing()
{
    if (_contentSpacing)
        return *_contentSpacing;
    // Set before the content is looked at, so a first call without content fixes the spacing at 0.
    _contentSpacing = 0;
    if (!Content)
        return 0;
    if (const Ref<LinearLayoutGroup> group = Content->GetComponent<LinearLayoutGroup>())
        _contentSpacing = group->Spacing();
    // GetSize relies on this lookup. A grid's spacing along the scroll axis replaces that of a
    // linear group.
    _gridLayout = Content->GetComponent<GridLayoutGroup>();
    if (_gridLayout)
        _contentSpacing = std::abs(_gridLayout->Spacing()[_axis]);
    return *_contentSpacing;
}

int CellScrollRect::ContentConstraintCount()
{
    if (_contentConstraintCount > 0)
        return _contentConstraintCount;
    const Ref<GridLayoutGroup> grid = Content ? Content->GetComponent<GridLayoutGroup>() : nullptr;
    if (grid && grid->Constraint() == GridConstraint::Flexible)
        Log::Warning("[CellScrollRect] Flexible not supported yet");
    return _contentConstraintCount = grid ? grid->ConstraintCount() : 1;
}

// Uses parked cells first, then turns the first shown cells into the last. If one item is left for
// a row of 3 and its cell is taken from the first row, the other 2 cells of that row are parked
// too.
float CellScrollRect::NewCellAtEnd()
{
    const auto isAtEnd = [this] { return HasEnds() && endCellIndex >= _totalCount; };
    float size = 0;
    float reusedSize = 0;
    int reused = 0;
    for (int i = 0; i < ContentConstraintCount() && !isAtEnd(); ++i) {
        Ref<Transform> cell = ShowCell();
        if (!cell && ShownCount() < 1)
            break;
        if (!cell) {
            cell = Content->GetChild(1);
            cell->SetAsLastSibling();
            reusedSize = std::max(reusedSize, GetSize(cell));
            ++reused;
            onCellHidden.Invoke(cell, Step(startCellIndex, 1));
        }
        onCellShowed.Invoke(cell, Step(endCellIndex, 1));
        // Measured after the event, since a handler may have changed what the cell holds and with
        // it the extent.
        size = std::max(size, GetSize(cell));
    }
    // A short last row must not leave a part of the first behind, or the grid's columns would shift.
    for (; reused > 0 && reused < ContentConstraintCount() && ShownCount() > 1; ++reused)
        RemoveFirstCell();
    _threshold = std::max(_threshold, size);
    // The row that left the start and the one that joined the end are made up for separately. Only
    // the call for the end that is not anchored moves the content.
    GrewAtStart(-reusedSize);
    GrewAtEnd(size);
    return size;
}

float CellScrollRect::NewCellAtStart()
{
    // With ends, a row is added here only if a full one is left before the window; otherwise the
    // start index would fall below 0.
    if (HasEnds() && startCellIndex < ContentConstraintCount())
        return 0;
    float size = 0;
    float reusedSize = 0;
    for (int i = 0; i < ContentConstraintCount(); ++i) {
        Ref<Transform> cell = ShowCell();
        if (!cell && ShownCount() < 1)
            break;
        const bool isReused = !cell;
        if (isReused)
            cell = LastCell();
        // Directly after the template, which is child 0. With 3 to a row and a start of 6, items
        // 5, 4 and 3 go in one after the other and end up in the order 3, 4, 5.
        cell->SetSiblingIndex(1);
        if (isReused) {
            reusedSize = std::max(reusedSize, GetSize(cell));
            // The end index is one past the last item, so it must drop before it names the item
            // that the cell gives up.
            Step(endCellIndex, -1);
            onCellHidden.Invoke(cell, endCellIndex);
        }
        Step(startCellIndex, -1);
        onCellShowed.Invoke(cell, startCellIndex);
        size = std::max(size, GetSize(cell));
    }
    _threshold = std::max(_threshold, size);
    GrewAtEnd(-reusedSize);
    GrewAtStart(size);
    return size;
}

float CellScrollRect::DeleteCellAtEnd()
{
    // During a move, the last row stays when no full row is left before the window.
    if (IsMoving() && HasEnds() && startCellIndex < ContentConstraintCount())
        return 0;
    return RemoveLastRow();
}

float CellScrollRect::DeleteCellAtStart()
{
    // During a move, the first row stays when at most one item is left after the window.
    if (IsMoving() && HasEnds() && endCellIndex >= _totalCount - 1)
        return 0;
    float size = 0;
    for (int i = 0; i < ContentConstraintCount() && ShownCount() > 0; ++i)
        size = std::max(size, RemoveFirstCell());
    GrewAtStart(-size);
    return size;
}

void CellScrollRect::Awake()
{
    Horizontal = _axis == 0;
    Vertical = _axis == 1;
    const Ref<GridLayoutGroup> grid = Content ? Content->GetComponent<GridLayoutGroup>() : nullptr;
    // Both variants log this name.
    if (grid && grid->Constraint() != (Horizontal ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount))
        Log::Error("[CellHorizontalScrollRect] unsupported GridLayoutGroup constraint");
}

int CellScrollRect::WindowSize() const
{
    // Wrapping keeps the count right when an endless window crosses the limit of int: from
    // 2147483647 to -2147483647 it is 2.
    return WrappingSubtract(endCellIndex, startCellIndex);
}

float CellScrollRect::GetSize(const Ref<Transform>& cell)
{
    // Has to come first, because this call sets _gridLayout, by which the next statement chooses.
    const float spacing = ContentSpacing();
    return spacing +
        (_gridLayout ? _gridLayout->CellSize()[_axis] : Layout::Measure(*cell->GetRectTransform(), _axis).Preferred);
}

Ref<SceneObject> CellScrollRect::TemplateCell()
{
    // Looked up once. The template must stay the first child, as the shown cells are addressed
    // from 1.
    if (!_template)
        _template = Content->GetChild(0)->GetSceneObject();
    return _template;
}

void CellScrollRect::CreateCellOnInit()
{
    // A screen that refreshes by starting its list again must not gain a stock each time, so only the cells that the
    // parking container lacks are made. The shown ones have been parked by then.
    const int64_t wanted = (int64_t{ViewTotalCount()} + 1) * ContentConstraintCount();
    // With 5 rows in view and 3 cells to a row, 18 are wanted; a restart that finds 18 parked
    // makes none.
    for (int64_t parked = HiddenContent()->ChildCount(); parked < wanted; ++parked)
        Instantiate(TemplateCell(), HiddenContent())->GetTransform()->SetLocalScale(Vector3(1.0f));
}

Ref<Transform> CellScrollRect::ShowCell()
{
    if (HiddenContent()->ChildCount() == 0)
        return nullptr;
    Ref<Transform> cell = HiddenContent()->GetChild(0);
    cell->SetParent(Content, false);
    cell->GetSceneObject()->SetActive(true);
    return cell;
}

void CellScrollRect::HideCell(const Ref<Transform>& cell)
{
    cell->GetSceneObject()->SetActive(false);
    cell->SetParent(HiddenContent(), false);
}

void CellScrollRect::HideAllCells()
{
    // Goes backwards, because parking a cell moves those after it down by one index.
    for (int child = ShownCount(); child >= 1; --child)
        HideCell(Content->GetChild(child));
}

float CellScrollRect::RemoveFirstCell()
{
    const Ref<Transform> cell = Content->GetChild(1);
    const float size = GetSize(cell);
    HideCell(cell);
    // The index is stepped before the event runs, so a handler already sees the window without
    // this cell.
    onCellHidden.Invoke(cell, Step(startCellIndex, 1));
    return size;
}

float CellScrollRect::RemoveLastCell()
{
    const Ref<Transform> cell = LastCell();
    const float size = GetSize(cell);
    HideCell(cell);
    Step(endCellIndex, -1);
    onCellHidden.Invoke(cell, endCellIndex);
    return size;
}

float CellScrollRect::RemoveLastRow()
{
    float size = 0;
    for (int i = 0; i < ContentConstraintCount() && ShownCount() > 0; ++i) {
        size = std::max(size, RemoveLastCell());
        // Stops at a row's boundary, so that a short last row goes alone. With 3 to a row and an
        // end of 10, only item 9 goes; the next call takes 8, 7 and 6.
        if (endCellIndex % ContentConstraintCount() == 0)
            break;
    }
    GrewAtEnd(-size);
    return size;
}

void CellScrollRect::GrewAtStart(float size)
{
    // In a list anchored at its start, a row added there pushes the others towards the end, so the
    // content is moved back by the same size. A reversed list is anchored at the far end and needs
    // this in GrewAtEnd instead.
    if (!reverseDirection)
        ShiftContent(GetVector(size));
}

void CellScrollRect::GrewAtEnd(float size)
{
    if (reverseDirection)
        ShiftContent(-GetVector(size));
}

} // namespace Zeph
