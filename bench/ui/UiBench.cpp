/*
 * Checks that a cached component lookup does not allocate and that showing toasts repeatedly does
 * not pile up objects. Both benchmarks set the UI up through SetUp, whichever runs first.
 */
#include "engine/canvas/graphics/Image.h"
#include "support/Goals.h"
#include "support/ui/UiTest.h"
#include "ui/extension/ComponentCache.h"
#include "ui/toasts/MessageManager.h"

namespace Zeph {
namespace {

using namespace Engine;

void SetUp()
{
    // The static makes the setup run once, although benchmark functions are entered several times.
    [[maybe_unused]] static const bool done = (Testing::SetUpUi(), true);
}

void ComponentCacheHit(benchmark::State& state)
{
    SetUp();
    const Ref<SceneObject> object = SceneObject::Create()->AddComponent<Image>()->GetSceneObject();
    Bench::Measure(state, [&] { benchmark::DoNotOptimize(UguiExtension::GetComponentCache<Image>(object)); });
}
BENCHMARK(ComponentCacheHit);

void WarmToast(benchmark::State& state)
{
    SetUp();
    MessageManager::Init();
    const Ref<SceneObject> root = SceneObject::Find("MessageRoot");
    // Counted before the first toast of this run, so an object that any toast leaves behind shows
    // in the counter.
    const size_t objects = root->Subtree().size();
    for (auto _ : state) {
        MessageManager::Show("Saved");
        // Lets time pass between toasts, so that they follow one another instead of all appearing
        // at once.
        Testing::StepSeconds(0.6);
    }
    state.counters["objects"] = static_cast<double>(root->Subtree().size() - objects);
}
BENCHMARK(WarmToast);

const bool Goals =
    Bench::CounterGoal("ComponentCacheHit", "allocations", 0) && Bench::CounterGoal("WarmToast", "objects", 0);

} // namespace
} // namespace Zeph
