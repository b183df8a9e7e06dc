/*
 * Fills the registry with what script code can reach on the native side.
 * RegisterScriptHostBindings is the way in: it includes the core bindings, declares the adapted
 * interfaces and the classes that stand for native values, adds the routine and table members, and
 * ends with the JSON and protobuf bindings. The functions keep no state of their own and write to
 * the registry they are given.
 */
#include "scripthost/Bindings.h"

#include "core/Bindings.h"
#include "core/diagnostics/Debug.h"
#include "core/sqlite/SQLiteConnection.h"
#include "engine/object/Component.h"
#include "engine/reflect/Registry.h"
#include "scripthost/ScriptRoutine.h"
#include "scripthost/adaptors/Interfaces.h"
#include "scripthost/json/Bindings.h"
#include "scripthost/protobuf/Bindings.h"
#include "scripthost/tables/Ilrt.h"

namespace Zeph {
namespace {

using namespace Engine;

// Turns a factory that returns a Wait by value into one that returns a shared Wait. The factory is
// a template argument, so each use is an ordinary function that can be registered:
// SharedWait<Seconds, float> takes one float.
template <auto Make, class... Args>
std::shared_ptr<Wait> SharedWait(Args... args)
{
    return std::make_shared<Wait>(Make(args...));
}

// Wraps the script iterator in a native routine that runs on `owner`, and returns a handle through
// which script code can ask whether it runs and stop it. Null is refused here, so the error
// reaches the caller of StartRoutine and not a later step of the routine.
std::shared_ptr<RoutineHandle> StartIterator(Component& owner, const std::shared_ptr<IEnumerator>& iterator)
{
    if (!iterator)
        throw ArgumentNullError("The routine is null.");
    return std::make_shared<RoutineHandle>(owner.StartRoutine(RunIterator(iterator)));
}

void RegisterRoutines(Registry& registry)
{
    registry.Class<Wait>("Zeph.Engine.Wait")
        .StaticMethod("Seconds", SharedWait<Seconds, float>, {"seconds"})
        .StaticMethod("RealSeconds", SharedWait<RealSeconds, float>, {"seconds"})
        .StaticMethod("EndOfFrame", SharedWait<EndOfFrame>)
        .StaticMethod("Until", SharedWait<Until, Func<bool>>, {"condition"});
    registry.Class<RoutineHandle>("Zeph.Engine.Routine")
        .Property("IsRunning", &RoutineHandle::IsRunning)
        .Method("Stop", &RoutineHandle::Stop);
    registry.Extend<Component>().Method("StartRoutine", StartIterator, {"routine"});
}

/// managed/Data/Ilrt.cs has the generic forms that games call.
void RegisterTables(Registry& registry)
{
    // SimpleDecodeBuf is the one member of Ilrt not marked internal; the others serve the generic
    // forms.
    StaticBuilder ilrt = registry.Static("Ilrt").Method("SimpleDecodeBuf", Ilrt::SimpleDecodeBuf, {"buf"});
    ilrt.Method("TableAsList", Ilrt::TableAsList, {"rows", "connection", "query"}).Internal();
    ilrt.Method("TableAsList2", Ilrt::TableAsList2, {"rows", "connection", "query"}).Internal();
    ilrt.Method("TableAsDictionary", Ilrt::TableAsDictionary, {"rows", "connection", "query", "fn"}).Internal();
    ilrt.Method("BytesAsList", Ilrt::BytesAsList, {"rows", "buf"}).Internal();

    // Unless they are redirected these decline, and the list is sorted by its comparison.
    const auto byOne = [](const Any&, const String&, bool) { return false; };
    // Both overloads are registered under one name and differ in their parameters: a single field
    // with its direction, or a list of fields with a list of directions. Returning false is how
    // they decline.
    const auto bySeveral = [](const Any&, const std::vector<String>&, const std::vector<bool>&) { return false; };
    ilrt.Method("SortByFields", byOne, {"list", "name", "descending"}).Internal();
    ilrt.Method("SortByFields", bySeveral, {"list", "names", "descending"}).Internal();
}

} // namespace

void RegisterScriptHostBindings(Registry& registry)
{
    registry.Include(RegisterCoreBindings);

    // Declared ahead of RegisterRoutines, whose StartRoutine takes an IEnumerator.
    registry.Adapted<IEnumerator>("System.Collections.IEnumerator");
    registry.Adapted<IDisposable>("System.IDisposable");
    registry.Adapted<IComparable>("System.IComparable");

    // What a native delegate, and a native object in an Any, are to script code.
    registry.Class<DelegateTarget>("Zeph.Interop.NativeFunction");
    registry.Class<AnyObject>("Zeph.Interop.NativeValue").Method("ToString", &AnyObject::ToString);

    registry.Static("Debug").Method("Log", Debug::Log<>, {"message"}).AnyThread();

    RegisterRoutines(registry);
    RegisterTables(registry);
    registry.Include(RegisterJsonBindings);
    registry.Include(RegisterProtobufBindings);
}

} // namespace Zeph
