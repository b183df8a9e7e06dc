/*
 * Times lookups of 20,000 translations in the language table against a hash map with the same
 * entries.
 */
#include "base/Format.h"
#include "i18n/Languages.h"
#include "support/Goals.h"

namespace Zeph {
namespace {

const Testing::Translations& Entries()
{
    static const Testing::Translations entries = [] {
        Testing::Translations list;
        for (int i = 0; i < 20000; ++i)
            list.emplace_back(Format("升级第{0}座建筑", i), Format("Upgrade building number {0}", i));
        return list;
    }();
    return entries;
}

template <class Lookup>
void LookUpInTurn(benchmark::State& state, Lookup lookup)
{
    size_t next = 0;
    Bench::Measure(state, [&] {
        benchmark::DoNotOptimize(lookup(Entries()[next].first));
        // 7919 shares no factor with 20,000, so the walk meets every entry once before it repeats,
        // in a scattered order: 0, 7919, 15838, 3757.
        next = (next + 7919) % Entries().size();
    });
}

void LangGet(benchmark::State& state)
{
    Testing::InstallLanguages("en", {{"en", Entries()}});
    LookUpInTurn(state, [](const String& key) { return I18n::Lang::Get(key); });
}
BENCHMARK(LangGet);

void MapLookupAndCopy(benchmark::State& state)
{
    const std::unordered_map<String, String> map(Entries().begin(), Entries().end());
    // The lambda returns by value, so each lookup also pays for a copy of the string.
    LookUpInTurn(state, [&](const String& key) { return map.find(key)->second; });
}
BENCHMARK(MapLookupAndCopy);

const bool Goal = Bench::RatioGoal("LangGet", "MapLookupAndCopy", 2);

} // namespace
} // namespace Zeph
