/*
 * Keeps the list of goals and provides the main function of the benchmark programs. Goals are
 * added during static initialization; main then runs the benchmarks with a GoalReporter, which
 * remembers the fastest run of each and prints the goals against them at the end. A missed goal is
 * only printed, whereas a benchmark that reports an error makes the exit code 1.
 */
#include "support/Goals.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Zeph::Bench {
namespace {

// Either Baseline or Counter is empty, and Finalize tells the two kinds of goal apart by Counter.
struct Goal {
    std::string Subject;
    std::string Baseline;
    std::string Counter;
    double AtMost;
};

// A function-local static, because goals are added by initializers in other source files, which
// may run before those of this one.
std::vector<Goal>& Goals()
{
    static std::vector<Goal> goals;
    return goals;
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(OO_None) {}

    bool Failed() const { return _failed; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Remembered for the exit code; the run itself is then left out, as are aggregates
            // such as the mean of repetitions.
            _failed |= run.error_occurred;
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            // Rebuilt from function and arguments alone, without suffixes for iterations or timing
            // mode. "DespawnAll" with the argument 100 thus becomes "DespawnAll/100", as the goals
            // spell it.
            const std::string& arguments = run.run_name.args;
            const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            // Noise only ever adds time, so of several repetitions the fastest is the truest.
            const auto known = _fastest.find(name);
            if (known == _fastest.end() || Seconds(run) < Seconds(known->second))
                _fastest.insert_or_assign(name, run);
        }
    }

    // A goal is skipped when its subject or baseline has no successful run, for instance because a
    // filter left it out. A counter goal needs a benchmark that sets that counter, since `at`
    // throws otherwise.
    void Finalize() override
    {
        for (const Goal& goal : Goals()) {
            const auto subject = _fastest.find(goal.Subject);
            if (subject == _fastest.end())
                continue;
            if (!goal.Counter.empty())
                Print(goal, ": " + goal.Counter, subject->second.counters.at(goal.Counter));
            else if (const auto baseline = _fastest.find(goal.Baseline); baseline != _fastest.end())
                Print(goal, " / " + goal.Baseline, Seconds(subject->second) / Seconds(baseline->second));
        }
    }

private:
    // The accumulated time covers all iterations: 2 seconds over 1000 iterations give 0.002.
    static double Seconds(const Run& run) { return run.real_accumulated_time / static_cast<double>(run.iterations); }

    // A value equal to the limit still meets the goal, so a limit of 0 asks for exactly 0.
    static void Print(const Goal& goal, const std::string& measure, double value)
    {
        std::printf("goal  %-64s %9.4g  (at most %g)%s\n", (goal.Subject + measure).c_str(), value, goal.AtMost,
            value <= goal.AtMost ? "" : "  MISSED");
    }

    std::map<std::string, Run> _fastest;
    bool _failed = false;
};

} // namespace

namespace {

// Null until SetCollector is called, in which case Collect does nothing.
void (*collector)() = nullptr;

} // namespace

void SetCollector(void (*collect)())
{
    collector = collect;
}

void Collect()
{
    if (collector)
        collector();
}

bool RatioGoal(const char* subject, const char* baseline, double atMost)
{
    Goals().push_back({subject, baseline, "", atMost});
    return true;
}

bool CounterGoal(const char* subject, const char* counter, double atMost)
{
    Goals().push_back({subject, "", counter, atMost});
    return true;
}

} // namespace Zeph::Bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    Zeph::Bench::GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
