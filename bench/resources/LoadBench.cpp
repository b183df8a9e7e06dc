/*
 * Compares loading an already cached asset with a plain hash map lookup, and checks that building
 * asset and bundle names allocates nothing. All three benchmarks first call PackOnce, which packs
 * 500 small text assets and loads them, so that the cache is full before timing starts.
 */
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Registry.h"
#include "resources/Bindings.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResData.h"
#include "support/Goals.h"
#include "support/TestContent.h"

namespace Zeph {
namespace {

// Safe to call repeatedly: a filled cache means that the work is done. The content is static, so
// it outlives the benchmark that happened to create it.
void PackOnce()
{
    static const Testing::TestContent content;
    Engine::Registry::Global().Include(RegisterResourcesBindings);
    if (!ZpResData::CachedAsset.empty())
        return;
    for (int i = 0; i < 500; ++i)
        content.Add("UI/Common/Icon_" + std::to_string(i) + ".txt", "");
    content.Pack();
    for (int i = 0; i < 500; ++i)
        ZPResources::Load<Engine::TextAsset>("UI/Common/Icon_" + std::to_string(i));
}

void BareLookup(benchmark::State& state)
{
    PackOnce();
    std::unordered_map<std::u16string, int> map;
    for (const auto& entry : ZpResData::CachedAsset)
        map.emplace(entry.first.View(), 0);
    // Already in lower case, so the baseline pays for hashing and comparing alone, while
    // CachedLoad starts from a path in mixed case.
    const std::u16string key = u"ui/common/icon_123";
    Bench::Measure(state, [&] { benchmark::DoNotOptimize(map.find(key)); });
}

void CachedLoad(benchmark::State& state)
{
    PackOnce();
    const String path = "UI/Common/Icon_123";
    Bench::Measure(state, [&] { benchmark::DoNotOptimize(ZPResources::Load<Engine::TextAsset>(path)); });
}

void Naming(benchmark::State& state)
{
    using namespace ZpResData;
    PackOnce();
    Bench::Measure(state, [] {
        // The three statements together chain the naming helpers, so one allocation in any of them
        // breaks the goal of 0.
        const StringView key = GetToLowerAssetNameWithId(u"UI/Common/Icon_", 123);
        benchmark::DoNotOptimize(
            FilePath2BundleName(GetReadPath(GetAssetBundleName(key, Engine::ClassOf<Engine::TextAsset>()))));
        benchmark::DoNotOptimize(GetWritePath(GetFixBundleName(GetPfbBundleName(GetAssetFile(key)))));
        benchmark::DoNotOptimize(GetSceneBundleName(GetLangAssetName(u"zh_cn", u"UI/Common/Icon")));
    });
}

BENCHMARK(BareLookup);
BENCHMARK(CachedLoad);
BENCHMARK(Naming);

const bool goals[] = {Bench::RatioGoal("CachedLoad", "BareLookup", 3),
    Bench::CounterGoal("CachedLoad", "allocations", 0), Bench::CounterGoal("Naming", "allocations", 0)};

} // namespace
} // namespace Zeph
