/*
 * Times two parts of the map code: cutting a star-shaped polygon into triangles, against a plain
 * cutter from the test support, and stepping a thousand movers, which must not allocate.
 */
#include "engine/object/Transform.h"
#include "map/areas/Triangulation.h"
#include "map/marching/PathNode.h"
#include "support/Goals.h"
#include "support/map/Oracles.h"

namespace Zeph {
namespace {

std::vector<Engine::Vector3> Star()
{
    // The fixed seed gives both cutters the same star.
    std::mt19937 random(1);
    return Testing::RandomStar(random, 1000);
}

void CutStar(benchmark::State& state)
{
    const auto star = Star();
    // Tried once before the timing, since a cut that fails early would pass for a fast one. After
    // SkipWithError the loop below does not run.
    if (!PolygonTool::Triangulation(star).GetTriangles())
        state.SkipWithError("The star cannot be cut.");
    for (auto _ : state)
        benchmark::DoNotOptimize(PolygonTool::Triangulation(star).GetTriangles());
}
BENCHMARK(CutStar);

void CutStarPlainly(benchmark::State& state)
{
    const auto star = Star();
    for (auto _ : state)
        benchmark::DoNotOptimize(Testing::PlainTriangles(star));
}
BENCHMARK(CutStarPlainly);

void StepMovers(benchmark::State& state)
{
    const auto group = std::make_shared<PathNode>();
    group->Init("Movers", nullptr);
    static_cast<VisibleBox&>(*group) = {0, 50, 0, 50};
    for (int i = 0; i < 1000; ++i) {
        group->list.Add(std::make_shared<PathNodeInfo>(PathNodeInfo{
            {.destPos = {100, 0, 100}, .time = 10, .rate = i / 1000.0, .obj = Engine::SceneObject::Create()}}));
    }
    // Empty callbacks, so the time is that of the stepping itself.
    const Action<PathNode::Mover, std::shared_ptr<PathNode>> create = [](const auto&, const auto&) {};
    const Action<PathNode::Mover> remove = [](const auto&) {};
    double now = 0;
    Bench::Measure(state, [&] { group->GetVisibleNodes(now += 0.016, create, remove); });
    // This loop finds the scene objects through the list, so it comes before the group is deleted.
    for (const PathNode::Mover& mover : group->list)
        DestroyImmediate(mover->obj);
    group->Delete();
}
BENCHMARK(StepMovers);

const bool goals =
    Bench::RatioGoal("CutStar", "CutStarPlainly", 1.0 / 200) && Bench::CounterGoal("StepMovers", "allocations", 0);

} // namespace
} // namespace Zeph
