#include "engine/reflect/Registry.h"
#include "resources/Bindings.h"
#include "resources/pools/ZPPoolManager.h"
#include "support/Goals.h"

#include <chrono>
#include <map>

namespace Zeph {
namespace {

using Clock = std::chrono::steady_clock;
using Engine::Ref;
using Engine::SceneObject;

/// A template for map markers, under a layer that holds them while they are out. The template is made here, since the
/// other benchmarks of this program have content of their own. Each size has its own, and so its own pool, so that
/// what one size leaves in a pool does not weigh on the other.
struct Markers {
    Markers()
    {
        Engine::Registry::Global().Include(RegisterResourcesBindings);
        prefab->SetActive(false);
    }

    std::vector<Ref<SceneObject>> SpawnAll(int64_t count) const
    {
        std::vector<Ref<SceneObject>> spawned;
        for (int64_t i = 0; i < count; ++i)
            spawned.push_back(ZPPoolManager::Instance().Spawn(prefab, {}, Engine::NoRotation, layer->GetTransform()));
        return spawned;
    }

    Ref<SceneObject> prefab = SceneObject::Create("Marker");
    Ref<SceneObject> layer = SceneObject::Create("Layer");
};

/// Times `despawn` of `state.range(0)` spawned markers and reports the time per marker, so that pools of different
/// sizes compare directly.
template <class Despawn>
void PerMarker(benchmark::State& state, Despawn&& despawn)
{
    static std::map<int64_t, Markers> sizes;
    const int64_t count = state.range(0);
    const Markers& markers = sizes[count];
    for (auto _ : state) {
        std::vector<Ref<SceneObject>> spawned = markers.SpawnAll(count);
        const Clock::time_point start = Clock::now();
        despawn(spawned);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count() / static_cast<double>(count));
    }
}

void DespawnAll(benchmark::State& state)
{
    PerMarker(state, [](const auto&) { ZPPoolManager::Instance().DespawnAll(); });
}

/// Newest first, as a screen that closes hands its markers back.
void DespawnEach(benchmark::State& state)
{
    PerMarker(state, [](const std::vector<Ref<SceneObject>>& spawned) {
        for (auto clone = spawned.rbegin(); clone != spawned.rend(); ++clone)
            ZPPoolManager::Instance().Despawn(*clone);
    });
}

// The same number of despawns at both sizes; the time of an iteration is that of one marker.
BENCHMARK(DespawnAll)->Arg(100)->Iterations(5000)->UseManualTime();
BENCHMARK(DespawnAll)->Arg(10000)->Iterations(50)->UseManualTime();
BENCHMARK(DespawnEach)->Arg(100)->Iterations(5000)->UseManualTime();
BENCHMARK(DespawnEach)->Arg(10000)->Iterations(50)->UseManualTime();

const bool goals[] = {Bench::RatioGoal("DespawnAll/10000", "DespawnAll/100", 1.2),
    Bench::RatioGoal("DespawnEach/10000", "DespawnEach/100", 1.2)};

} // namespace
} // namespace Zeph
