#pragma once

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

/// Speed goals. After its benchmarks have run, each program prints every goal beside the measured figure.
/// Benchmarks are named as Google Benchmark prints them ("Search" or "Search/500").
namespace Zeph::Bench {

/// Declares that an iteration of `subject` should take at most `atMost` times as long as one of `baseline`.
bool RatioGoal(const char* subject, const char* baseline, double atMost);

/// Declares that the counter `counter` of `subject` should be at most `atMost`.
bool CounterGoal(const char* subject, const char* counter, double atMost);

/// Sets what collects a garbage-collected heap, such as a script runtime's; nothing by default. Measure runs it before
/// it starts timing, so that garbage left by an earlier benchmark is not collected on this one's time.
void SetCollector(void (*collect)());
void Collect();

/// How often the heap is collected: once before timing, or also before every iteration, untimed, for an iteration that
/// leaves so much garbage that collections would otherwise fall on some iterations and not on others.
enum class Collection { BeforeTiming, BeforeEachIteration };

/// Runs `body` once to warm up and then as the benchmark's loop, and reports the counter "allocations" per iteration.
template <class Body>
void Measure(benchmark::State& state, Body&& body, Collection collection = Collection::BeforeTiming)
{
    body();
    Collect();
    const Testing::AllocationCounter counter;
    if (collection == Collection::BeforeEachIteration) {
        for (auto _ : state) {
            state.PauseTiming();
            Collect();
            state.ResumeTiming();
            body();
        }
    } else {
        for (auto _ : state)
            body();
    }
    const auto allocations = static_cast<double>(counter.Count());
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

} // namespace Zeph::Bench
