/*
 * Checks that scrolling a recycled list costs the same for a million rows as for a hundred, and
 * that it creates no objects and allocates nothing once warm. ScrollFrame moves the content a step
 * per frame, back and forth over the same stretch.
 */
#include "engine/host/Frame.h"
#include "support/CellList.h"
#include "support/Goals.h"
#include "ui/scrolling/CellScrollRect.h"

namespace Zeph {
namespace {

using namespace Engine;

/// Scrolls to and fro across 80 rows, from the middle of the list where it is long enough.
void ScrollFrame(benchmark::State& state)
{
    constexpr int FramesEachWay = 200;
    const Ref<Canvas> stage = Testing::CreateStage();
    const auto list = Testing::AddCellList<CellVerticalScrollRect, VerticalLayoutGroup>(stage, 100);
    const int count = static_cast<int>(state.range(0));
    // A million rows start at row 500000, a hundred at row 5, which leaves room for the 80 rows: 5
    // + 80 is below 100.
    list->InitCells(count, count > 200 ? count / 2 : 5);
    int frames = 0;
    const auto frame = [&] {
        // Integer division picks the direction: frames 0 to 199 move by 40, 200 to 399 by -40, and
        // so on.
        const float step = frames++ / FramesEachWay % 2 == 0 ? 40 : -40;
        list->SetContentAnchoredPosition(list->Content->AnchoredPosition() + Vector2(0, step));
        Frame::Step(1.0 / 60);
    };
    // One full round trip returns to the start and visits the whole stretch, so cells are created
    // before objects are counted.
    while (frames < 2 * FramesEachWay)
        frame();
    const size_t objects = stage->GetSceneObject()->Subtree().size();
    Bench::Measure(state, frame);
    state.counters["newObjects"] = static_cast<double>(stage->GetSceneObject()->Subtree().size() - objects);
    DestroyImmediate(stage->GetSceneObject());
}

BENCHMARK(ScrollFrame)->Arg(100)->Arg(1'000'000);

const bool goals = Bench::RatioGoal("ScrollFrame/1000000", "ScrollFrame/100", 1.1) &&
    Bench::CounterGoal("ScrollFrame/1000000", "newObjects", 0) &&
    Bench::CounterGoal("ScrollFrame/1000000", "allocations", 0);

} // namespace
} // namespace Zeph
