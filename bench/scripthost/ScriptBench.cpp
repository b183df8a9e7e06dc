/*
 * Measures calls between native code and scripts, and the reading and sorting of a large table,
 * against bare equivalents. Scripts sets up the runtime, a Workload object and an in-memory
 * database once, and all benchmarks share them. Script runs a Workload method by name through the
 * loader, while the Bare functions do similar work without it. Declare registers the script
 * benchmarks and the goals before main runs.
 */
#include "bindings/AllBindings.h"
#include "core/sqlite/SQLiteConnection.h"
#include "engine/reflect/Registry.h"
#include "scripthost/ILRAdaptor.h"
#include "scripthost/ScriptMethod.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/loaders/CodeLoader.h"
#include "scripthost/loaders/DllLoader.h"
#include "scripthost/loaders/ILRCodeLoader.h"
#include "support/Goals.h"

#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>

#include <algorithm>

namespace Zeph {
namespace {

using namespace Sqlite;

constexpr auto Mode = CodeLoader::CodeLoaderType::ZEPH_MODE;

// A minimal native target for script calls: it only keeps its argument from being optimized away.
void Bare(int value)
{
    benchmark::DoNotOptimize(value);
}

// The shared state of all benchmarks here. The table lives in memory, so it exists only as long as
// Connection stays open.
struct Scripts {
    // The order matters: the assembly is chosen before the loader is created, and the internal
    // call is registered before Workload exists and can call it. The table is filled before
    // Connect hands the connection to the script.
    Scripts()
    {
        Engine::Registry::Global().Include(RegisterAllBindings);
        DllLoader::UseFile(ZEPH_ASSEMBLY);
        Loader = CodeLoader::Create(Mode);
        if (ILRCodeLoader::AppDomain)
            ILRAdaptor::Init(ILRCodeLoader::AppDomain);
        mono_add_internal_call("Workload::Bare", reinterpret_cast<const void*>(Bare));
        Workload = Loader->CreateInstance("Workload");

        // Makes 100000 rows. Row 7, for instance, has id 7, speed 3.5 and name "hero 7", with a
        // random level between -999999 and 999999.
        Connection->SetCommandText(
            "CREATE TABLE t AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 100000) SELECT i id, random() % 1000000 level, i * 0.5 speed, 'hero ' || i name FROM n");
        Connection->Prepare();
        Connection->Step();
        Loader->Invoke(Workload, "Connect", {{Engine::Box(Connection)}});
        // Lets Measure run a full collection of the script heap before it starts timing.
        Bench::SetCollector([] { mono_gc_collect(mono_gc_max_generation()); });
    }

    // Created on first use and deliberately not destroyed, so that no destructor reaches into the
    // script runtime while the process exits.
    static Scripts& Get()
    {
        static Scripts& scripts = *new Scripts();
        return scripts;
    }

    int64_t AllocatedBytes() const
    {
        const ScriptObject& object = ScriptObject::From(Workload);
        return Engine::Unbox<int64_t>(object.FindMethod("AllocatedBytes", 0)->Invoke(&object));
    }

    std::unique_ptr<ICodeLoader> Loader;
    Any Workload;
    std::shared_ptr<SQLiteConnection> Connection =
        std::make_shared<SQLiteConnection>("key", ":memory:", SQLiteOpenFlags::ReadWrite, false);
};

// `name` is both the benchmark's name and that of a Workload method without parameters. The method
// is looked up once, outside the timing, so that only the cached call is measured.
void Script(benchmark::State& state, const char* name, Bench::Collection collection)
{
    const Scripts& scripts = Scripts::Get();
    const Any method = scripts.Loader->GetMethod(scripts.Workload, name, 0);
    const auto call = [&] { scripts.Loader->InvokeCached(scripts.Workload, method); };
    Bench::Measure(state, call, collection);

    // Asking allocates too, so it is asked twice without a call between.
    const int64_t first = scripts.AllocatedBytes();
    // If asking costs 40 bytes, the readings might be 1000 and 1040. A call that allocates 16 then
    // leads to 1096, and 1096 - 1040 - 40 gives 16.
    const int64_t second = scripts.AllocatedBytes();
    call();
    state.counters["scriptBytes"] = static_cast<double>(scripts.AllocatedBytes() - second - (second - first));
}

// The baseline for "Update": the same method, invoked directly through Mono without the loader.
// The scope enters the object's domain and has to last as long as the raw pointers are used.
void BareInvoke(benchmark::State& state)
{
    const Interop::Handle& handle = ScriptObject::From(Scripts::Get().Workload).GetHandle();
    const Interop::Scope scope(handle.GetDomain());
    MonoObject* object = handle.Get();
    MonoMethod* update = mono_class_get_method_from_name(mono_object_get_class(object), "Update", 0);
    MonoObject* exception = nullptr;
    Bench::Measure(state, [&] { mono_runtime_invoke(update, object, nullptr, &exception); });
}

// Sets and prepares the query anew each time, so a benchmark that calls it pays for that too. The
// connection is shared, so `visit` should only read the current row.
template <class Visit>
void ReadTable(Visit visit)
{
    SQLiteConnection& connection = *Scripts::Get().Connection;
    connection.SetCommandText("SELECT * FROM t");
    connection.Prepare();
    while (connection.Step() == SQLite3::Result::Row)
        visit(connection);
}

void BareTable(benchmark::State& state)
{
    Bench::Measure(state, [] {
        // The columns are read in the order in which the table was created: id, level, speed,
        // name.
        ReadTable([](const SQLiteConnection& row) {
            benchmark::DoNotOptimize(std::tuple(row.ReadInt(0), row.ReadInt(1), row.ReadFloat(2), row.ReadString(3)));
        });
    });
}

void BareSort(benchmark::State& state)
{
    std::vector<std::pair<int, int>> keys;
    // Pairs each level with its row's position, so that sorting moves a payload along with the
    // key.
    ReadTable([&](const SQLiteConnection& row) { keys.emplace_back(row.ReadInt(1), keys.size()); });
    Bench::Measure(state, [&] {
        // Sorts a fresh copy, since sorting `keys` itself would leave the later iterations with
        // sorted input. The copying is part of the baseline's time.
        auto sorted = keys;
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(sorted);
    });
}

// TableAsList runs first to give the script its list. Unsort then undoes the previous Sort, so
// that no iteration starts from sorted data; its time counts as well.
void FieldSort(benchmark::State& state)
{
    const Scripts& scripts = Scripts::Get();
    scripts.Loader->Invoke(scripts.Workload, "TableAsList");
    Bench::Measure(
        state,
        [&] {
            scripts.Loader->Invoke(scripts.Workload, "Unsort");
            scripts.Loader->Invoke(scripts.Workload, "Sort");
        },
        Bench::Collection::BeforeEachIteration);
}

// The names are string literals, so the pointers that the registered benchmarks keep stay valid.
// Goals for benchmarks that do not run are harmless, as the reporter passes over them.
bool Declare()
{
    for (const char* name : {"BareCalls", "ScalarCalls", "VectorCalls", "Update", "Walk"})
        benchmark::RegisterBenchmark(name, Script, name, Bench::Collection::BeforeTiming);
    // A hundred thousand rows a call.
    benchmark::RegisterBenchmark("TableAsList", Script, "TableAsList", Bench::Collection::BeforeEachIteration);
    for (const char* name : {"ScalarCalls", "VectorCalls"}) {
        Bench::RatioGoal(name, "BareCalls", 1.5);
        Bench::CounterGoal(name, "allocations", 0);
        Bench::CounterGoal(name, "scriptBytes", 0);
    }
    // Only the interpreter sorts by fields.
    if (Mode == CodeLoader::CodeLoaderType::Interpreted)
        Bench::RatioGoal("FieldSort", "BareSort", 2);
    return Bench::RatioGoal("Update", "BareInvoke", 2) && Bench::CounterGoal("Walk", "scriptBytes", 0) &&
        Bench::RatioGoal("TableAsList", "BareTable", 2);
}

BENCHMARK(BareInvoke);
BENCHMARK(BareTable);
BENCHMARK(BareSort);
BENCHMARK(FieldSort);

// Initialized before main, so that the benchmarks are registered by the time main runs them.
const bool declared = Declare();

} // namespace
} // namespace Zeph
