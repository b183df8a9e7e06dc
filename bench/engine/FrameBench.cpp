/*
 * Compares frames over an empty scene, over 10,000 plain components and over 10,000 that override
 * Update. The first shows what idle components add. For the last, a bare loop of virtual calls on
 * the same type is the yardstick.
 */
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/object/Component.h"
#include "support/Goals.h"

namespace Zeph::Engine {
namespace {

constexpr int ComponentCount = 10'000;

struct Busy : Component {
    void Update() override { ++Turns; }

    int Turns = 0;
};

template <class T>
std::vector<T*> Populate(int count)
{
    Application::Shutdown();
    std::vector<T*> components(static_cast<size_t>(count));
    for (T*& component : components)
        component = SceneObject::Create()->AddComponent<T>().Get();
    // These plain pointers own nothing, so they serve only while the scene keeps the objects.
    return components;
}

template <class T, int Count>
void StepFrame(benchmark::State& state)
{
    Populate<T>(Count);
    Bench::Measure(state, [] { Frame::Step(1.0 / 60); });
}

void VirtualCalls(benchmark::State& state)
{
    const std::vector<Busy*> components = Populate<Busy>(ComponentCount);
    Bench::Measure(state, [&] {
        for (Busy* component : components) {
            // Hides from the compiler what the pointer refers to, so it cannot resolve the call
            // early and the loop keeps its virtual calls.
            benchmark::DoNotOptimize(component);
            component->Update();
        }
    });
}

BENCHMARK(StepFrame<Component, 0>)->Name("EmptyFrame");
BENCHMARK(StepFrame<Component, ComponentCount>)->Name("IdleFrame");
BENCHMARK(StepFrame<Busy, ComponentCount>)->Name("UpdatingFrame");
BENCHMARK(VirtualCalls);

const bool goals = Bench::RatioGoal("IdleFrame", "EmptyFrame", 1.1) &&
    Bench::CounterGoal("IdleFrame", "allocations", 0) && Bench::RatioGoal("UpdatingFrame", "VirtualCalls", 3);

} // namespace
} // namespace Zeph::Engine
