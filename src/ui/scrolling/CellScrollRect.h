#pragma once

#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/canvas/scrolling/Scroller.h"

namespace Zeph {

/// A scroll view for long lists and grids that keeps a small stock of cells and moves a window of items through them.
///
/// The content's first child is the cells' template; its other children show the window's items, in order. The
/// content needs a layout group and a size fitter. A row is the cells that lie side by side across the scroll axis.
/// Cells that are not shown are parked, inactive, under the content's sibling "HiddenContent". The spacing and the
/// sizes of the rows and the view are read once. The normalized position is an estimate, 0 at the first item.
class CellScrollRect : public Engine::Scroller {
public:
    /// Takes a cell and the index of an item.
    using CellCallback = Action<Engine::Ref<Engine::Transform>, int>;
    using CellEvent = Engine::Event<Engine::Ref<Engine::Transform>, int>;

    /// Starts a list at the item `offset`; a negative count gives it no ends. The shown cells are parked without an
    /// event. The first call makes a stock of one row more than fills the view, and later ones reuse it; each shows
    /// about half of the stock, and the view fills up when the content first moves.
    void InitCells(int cellCount, int offset);

    /// Empties the list, and parks the shown cells without an event.
    void ClearCells();

    /// The item `index` has been removed. Only the callback is told which cells to fill again.
    void RefreshCurShow(int index, const CellCallback& refreshCallBack);

    /// An item has been inserted before the first. Only the callback is told which cells to fill again.
    void AddNewCellAtStart(const CellCallback& callBack);

    /// The rows that fill the view. The first call deactivates the template.
    int ViewTotalCount();

    Engine::Ref<Engine::Transform> HiddenContent();
    float ContentSpacing();
    /// The cells to a row.
    int ContentConstraintCount();

    /// Each returns the size of the row that it added or removed, or 0 when it did nothing.
    float NewCellAtEnd();
    float NewCellAtStart();
    float DeleteCellAtEnd();
    float DeleteCellAtStart();

    /// The window: the first item shown, and one past the last.
    int startCellIndex = 0;
    int endCellIndex = 0;
    /// The list is anchored at its far end.
    bool reverseDirection = false;
    float rubberScale = 1;
    CellEvent onCellShowed;
    CellEvent onCellHidden;

protected:
    explicit CellScrollRect(int axis) : _axis(axis) {}

    void Awake() override;
    float ReadNormalized(int axis) const override;
    float DistanceTo(int axis, float normalized) const override;
    float ContentShare() const override;
    float RubberFactor() const override { return rubberScale; }
    bool ContentMoved(const Engine::Rect& view, const Engine::Rect& content) override;

private:
    /// Along one axis, for a list with ends: how much of it lies before the view, and how much out of view.
    struct Estimate {
        double Passed = 0;
        double Hidden = 0;
    };

    bool HasEnds() const { return _totalCount >= 0; }
    int ShownCount() const { return Content->ChildCount() - 1; }
    Engine::Ref<Engine::Transform> LastCell() const { return Content->GetChild(ShownCount()); }
    int WindowSize() const;

    /// A cell's extent along the scroll axis, with the spacing.
    float GetSize(const Engine::Ref<Engine::Transform>& cell);
    /// The move of the content that scrolls that far towards the end.
    Engine::Vector2 GetVector(float size) const
    {
        return _axis == 0 ? Engine::Vector2(-size, 0) : Engine::Vector2(0, size);
    }

    Engine::Ref<Engine::SceneObject> TemplateCell();
    /// Tops the parked cells up to one row more than fills the view.
    void CreateCellOnInit();
    /// A parked cell, now the content's last child, or none.
    Engine::Ref<Engine::Transform> ShowCell();
    void HideCell(const Engine::Ref<Engine::Transform>& cell);
    void HideAllCells();

    /// Parks one cell and returns its size.
    float RemoveFirstCell();
    float RemoveLastCell();
    float RemoveLastRow();
    /// Keeps the other rows in their place when the content has grown, or shrunk, at one end.
    void GrewAtStart(float size);
    void GrewAtEnd(float size);

    bool UpdateCells(const Engine::Rect& view, const Engine::Rect& content);
    bool RepeatRows(float (CellScrollRect::*operation)(), double room, bool inclusive);
    bool Leap(const Engine::Rect& view, const Engine::Rect& content);
    /// How far the view reaches beyond the content at each end.
    float GapAtStart(const Engine::Rect& view, const Engine::Rect& content) const;
    float GapAtEnd(const Engine::Rect& view, const Engine::Rect& content) const;
    std::optional<Estimate> EstimateAlong(int axis) const;

    int _axis;
    int _totalCount = 0;
    /// The largest row added so far: rows go only when they are that far out of view.
    float _threshold = 0;
    std::optional<float> _contentSpacing;
    int _contentConstraintCount = 0;
    int _viewTotalCount = 0;
    Engine::Ref<Engine::GridLayoutGroup> _gridLayout;
    Engine::Ref<Engine::Transform> _hiddenContent;
    Engine::Ref<Engine::SceneObject> _template;
};

/// From left to right. A grid needs a fixed row count.
class CellHorizontalScrollRect final : public CellScrollRect {
public:
    CellHorizontalScrollRect() : CellScrollRect(0) {}
};

/// From top to bottom. A grid needs a fixed column count.
class CellVerticalScrollRect final : public CellScrollRect {
public:
    CellVerticalScrollRect() : CellScrollRect(1) {}
};

} // namespace Zeph
