/*
 * Tests scrolling lists that show many items with a small stock of cells, which move between the
 * content and a hidden parent. The fixture builds a list and listens to its show and hide events:
 * Events keeps their order, and Cells maps each index to the cell that shows it, from which
 * CornerOf reads screen positions. A test starts the list with InitCells, moves it by pointer or
 * by call, then compares events, places and the number of objects. The view is 800 pixels high, so
 * rows of 100 make 8 to a view.
 */
#include "engine/host/Frame.h"
#include "engine/object/Scene.h"
#include "support/CellList.h"
#include "support/EngineTest.h"
#include "support/InjectedInput.h"
#include "ui/scrolling/CellScrollRect.h"

#include <map>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

class CellScrollRectTest : public EngineTest {
protected:
    // The listeners have to be added before InitCells, which reports the first cells at once. The
    // default pivot is the content's top-left corner; a reversed list passes {0, 0} to grow from
    // the bottom.
    template <class View = CellVerticalScrollRect, class Group = VerticalLayoutGroup>
    void Make(float cellSize = 100, Vector2 pivot = {0, 1})
    {
        List = AddCellList<View, Group>(CreateStage(), cellSize, pivot);
        List->onCellShowed.AddListener([this](const Ref<Transform>& cell, int index) {
            Events.push_back("+" + std::to_string(index));
            Cells[index] = cell;
        });
        List->onCellHidden.AddListener([this](const Ref<Transform>& cell, int index) {
            Events.push_back("-" + std::to_string(index));
            // A cell has to be hidden under the index with which it was shown, or a user of the
            // list would clear the wrong item.
            EXPECT_EQ(Cells[index], cell);
            Cells.erase(index);
        });
    }

    void MakeGrid(int columns)
    {
        Make<CellVerticalScrollRect, GridLayoutGroup>();
        const auto grid = List->Content->GetComponent<GridLayoutGroup>();
        grid->SetConstraint(GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(columns);
    }

    /// The top-left corner of an item's cell, on the screen.
    Vector2 CornerOf(int index) { return ScreenPointOf(Cells.at(index), {0, 1}); }

    Ref<CellScrollRect> List;
    std::vector<std::string> Events;
    // InitCells and ClearCells report no hidden cells, so entries from an earlier start can remain
    // here until the same index is shown again.
    std::map<int, Ref<Transform>> Cells;
};

TEST_F(CellScrollRectTest, EachStartReusesOneStockAndShowsHalfOfIt)
{
    Make();
    List->InitCells(50, 0);
    EXPECT_EQ(List->ViewTotalCount(), 8);
    // Eight cells fill the view and the stock is nine: five are shown and four are parked. The
    // remaining ones come out when the content moves.
    EXPECT_THAT(Events, ElementsAre("+0", "+1", "+2", "+3", "+4"));
    EXPECT_EQ(List->HiddenContent()->ChildCount(), 4);

    Events.clear();
    // A list of no items parks all nine cells.
    List->InitCells(0, 0);
    EXPECT_EQ(List->HiddenContent()->ChildCount(), 9);
    List->InitCells(2, 0);
    List->ClearCells();
    Fling({50, 100}, {0, 300});
    EXPECT_THAT(Events, ElementsAre("+0", "+1"));
    // The child that is left is not a cell. Other tests subtract it when they count the shown
    // cells.
    EXPECT_EQ(List->Content->ChildCount(), 1);
}

TEST_F(CellScrollRectTest, AScreenThatStartsItsListAgainAndAgainKeepsOneStock)
{
    const auto objects = [] {
        size_t count = 0;
        for (const Ref<SceneObject>& root : Scene::Roots())
            count += root->GetComponentsInChildren<Transform>(true).size();
        return count;
    };
    // All cells, shown and parked, without the one child of the content that is not a cell. In a
    // grid of three columns the stock is 9 rows of 3, which is 27.
    const auto cells = [this] { return List->Content->ChildCount() - 1 + List->HiddenContent()->ChildCount(); };
    MakeGrid(3);
    List->InitCells(40, 0);
    const std::vector<std::string> first = Events;
    StepFrames();
    const size_t once = objects();
    EXPECT_EQ(cells(), 27);

    // The totals run from 40 to 46 and the starts over 0, 3, 6, 9 and 12. The starts are multiples
    // of the three columns, so the first row is always full.
    for (int call = 1; call < 1000; ++call)
        List->InitCells(40 + call % 7, 3 * (call % 5));
    StepFrames();
    EXPECT_EQ(objects(), once);

    // A start after many is the same as the first, and the view still fills when the content moves.
    Events.clear();
    List->InitCells(40, 0);
    EXPECT_EQ(Events, first);
    const size_t shown = List->Content->ChildCount() - 1;
    Fling({50, 100}, {0, 300});
    EXPECT_GT(List->Content->ChildCount() - 1, shown);
    EXPECT_EQ(cells(), 27);
    EXPECT_EQ(objects(), once);
}

TEST_F(CellScrollRectTest, WithNothingParkedTheFirstCellIsReusedAndTheOthersStayPut)
{
    Make();
    List->InitCells(50, 0);
    // Five cells are shown, and these four calls use up the parked ones, up to index 8.
    for (int i = 0; i < 4; ++i)
        List->NewCellAtEnd();
    Events.clear();
    const Ref<Transform> first = Cells[0];
    // Cell 0 becomes cell 9. The row that leaves the top would pull the others up by its 100
    // pixels, so the content moves down by 100 to keep them in place.
    EXPECT_EQ(List->NewCellAtEnd(), 100);
    EXPECT_THAT(Events, ElementsAre("-0", "+9"));
    EXPECT_EQ(Cells[9], first);
    EXPECT_EQ(List->Content->AnchoredPosition().y, -100);
}

TEST_F(CellScrollRectTest, ItemsKeepTheirPlacesThroughAGridWithAShortLastRow)
{
    MakeGrid(3);
    List->InitCells(40, 0);
    // Without limits on the movement the content follows the pointer one to one, which the exact
    // comparison below needs; a rubber band would shorten the steps.
    List->Movement = MovementType::Unrestricted;
    PressAt({50, 100});
    // The first 11 pixels only start the drag. The pointer is then at 111, from which the scrolled
    // distance is counted.
    Glide({0, 11}, 1);
    for (const float step : {35.0f, -35.0f}) {
        // 17 steps of 35 are 595 pixels. Item 39 stands alone in row 13, so its corner comes to
        // 800 - 1300 + 595 = 95 and it is in view; the way back brings item 0 into view again.
        for (int i = 0; i < 17; ++i) {
            Glide({0, step}, 1);
            const float scrolled = Input::MousePosition().y - 111;
            for (const auto& [index, cell] : Cells)
                ASSERT_EQ(CornerOf(index), Vector2(index % 3 * 100, 800 - index / 3 * 100 + scrolled)) << index;
        }
        EXPECT_TRUE(Cells.contains(step > 0 ? 39 : 0));
    }
}

TEST_F(CellScrollRectTest, AGridWarnsOfABadOffsetAndDropsAShortRowAlone)
{
    MakeGrid(3);
    List->InitCells(10, 0);
    Events.clear();
    // Ten items leave item 9 alone in the last row, so one cell goes and not three.
    List->DeleteCellAtEnd();
    EXPECT_THAT(Events, ElementsAre("-9"));
    // Item 4 does not begin a row of three. The list warns, but keeps the start that it was given.
    List->InitCells(10, 4);
    EXPECT_EQ(List->startCellIndex, 4);
    EXPECT_THAT(
        TakeLog(LogType::Warning), ElementsAre("Grid will become strange since we can't fill items in the first line"));
}

TEST_F(CellScrollRectTest, AFlingCoastsToTheEndAndSettlesThere)
{
    Make<CellHorizontalScrollRect, HorizontalLayoutGroup>();
    List->InitCells(20, 0);
    Fling({740, 750}, {-700, 0});
    StepSeconds(3);
    // The last of 20 cells ends at the view's right edge, 800, so its left corner is at 700.
    EXPECT_NEAR(CornerOf(19).x, 700, 0.01);
    EXPECT_NEAR(List->HorizontalNormalizedPosition(), 1, 1e-4);
    EXPECT_EQ(List->Content->ChildCount() + List->HiddenContent()->ChildCount(), 10);
}

TEST_F(CellScrollRectTest, AJumpAcrossAMillionItemsLandsWhereAskedWithoutVisitingThem)
{
    Make(110);
    List->InitCells(1'000'000, 0);
    List->ScrollSensitivity = 10;
    TurnWheel({50, 50}, {0, -1});
    for (const float position : {0.5f, 1.0f, 0.25f, 0.0f}) {
        Events.clear();
        List->SetVerticalNormalizedPosition(position);
        StepSeconds(1);
        EXPECT_NEAR(List->VerticalNormalizedPosition(), position, 1e-6);
        // The jump from 0 to 0.5 passes about half a million items, so a bound of 40 events shows
        // that they were skipped.
        EXPECT_LT(Events.size(), 40U);
        // The view must be filled: the first cell's top is at or above 800, and the last one's top
        // is at most 110, its own height, so it reaches the bottom edge.
        EXPECT_GE(CornerOf(Cells.begin()->first).y, 799.9f);
        EXPECT_LE(CornerOf(Cells.rbegin()->first).y, 110.1f);
    }
}

TEST_F(CellScrollRectTest, AReversedListGrowsFromItsLastItem)
{
    Make(100, {0, 0});
    List->reverseDirection = true;
    List->InitCells(100, 0);
    EXPECT_THAT(Events, ElementsAre("+99", "+98", "+97", "+96", "+95"));
    List->Movement = MovementType::Unrestricted;
    Drag({50, 700}, {0, -450});
    // Item 99 is at the bottom with its top at 100, so item 90 has its top at 1000, and 450 pixels
    // down that is 550.
    EXPECT_NEAR(CornerOf(90).y, 550, 0.01);
    EXPECT_FALSE(Cells.contains(99));
}

TEST_F(CellScrollRectTest, TheRubberBandHasAFactor)
{
    Make();
    List->InitCells(50, 0);
    List->rubberScale = 0.5f;
    PressAt({50, 700});
    Glide({0, -11}, 1);
    Glide({0, -100});
    // The 11 pixels just start the drag, so 100 count. The band takes 0.55 of them, 55, against
    // the view's 800, and rubberScale halves the result: about 25.7 pixels.
    EXPECT_NEAR(800 - CornerOf(0).y, 0.5 * 800 * (1 - 1 / (1 + 55.0 / 800)), 0.01);
}

TEST_F(CellScrollRectTest, AListWithoutEndsGoesBelowZero)
{
    Make();
    // A total of -1 makes a list without ends, in which indexes below zero are valid. Item -3
    // starts at 1100, and the offset of -250 brings it to 850.
    List->InitCells(-1, 0);
    List->SetContentAnchoredPosition({0, -250});
    EXPECT_EQ(CornerOf(-3).y, 850);
    // At this distance a float cannot tell one cell from the next. The test passes if the two
    // frames come to an end.
    List->SetContentAnchoredPosition({0, 1e30f});
    StepFrames(2);
}

TEST_F(CellScrollRectTest, CellsOfNoSizeAndFramesOfNoDurationDoNoHarm)
{
    Make(0);
    List->InitCells(-1, 0);
    PressAt({50, 100});
    Glide({0, 100});
    Frame::Step(0);
    Release();
    Frame::Step(0);
    StepSeconds(2);
    // A division by the zero size or the zero duration could leave a NaN in the position, and a
    // NaN fails this check too.
    EXPECT_NEAR(List->Content->AnchoredPosition().y, 0, 0.01);
}

TEST_F(CellScrollRectTest, RemovingAndInsertingOnlyTellTheCallback)
{
    Make();
    List->InitCells(50, 0);
    Events.clear();
    std::vector<int> told;
    const auto note = [&](const Ref<Transform>& cell, int index) {
        EXPECT_EQ(cell, Cells[index]);
        told.push_back(index);
    };
    List->RefreshCurShow(20, note);
    List->RefreshCurShow(2, note);
    List->AddNewCellAtStart(note);
    // Items 0 to 4 are shown, and the callback hears of them from the last one down. Index 20 is
    // beyond them and gives nothing, index 2 gives 4, 3, 2, and adding at the start gives all
    // five. No cell is shown or hidden by it.
    EXPECT_THAT(told, ElementsAre(4, 3, 2, 4, 3, 2, 1, 0));
    EXPECT_THAT(Events, testing::IsEmpty());
}

} // namespace
} // namespace Zeph
