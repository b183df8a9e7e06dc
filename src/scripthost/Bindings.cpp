#include "scripthost/Bindings.h"

#include "engine/object/Bindings.h"
#include "engine/object/Component.h"
#include "engine/reflect/Registry.h"
#include "scripthost/ScriptRoutine.h"
#include "scripthost/adaptors/Interfaces.h"
#include "scripthost/json/Bindings.h"
#include "scripthost/protobuf/Bindings.h"

namespace Zeph {
namespace {

using namespace Engine;

template <auto Make, class... Args>
std::shared_ptr<Wait> SharedWait(Args... args)
{
    return std::make_shared<Wait>(Make(args...));
}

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

} // namespace

void RegisterScriptHostBindings(Registry& registry)
{
    registry.Include(RegisterObjectBindings);

    registry.Adapted<IEnumerator>("System.Collections.IEnumerator");
    registry.Adapted<IDisposable>("System.IDisposable");
    registry.Adapted<IComparable>("System.IComparable");

    // What a native delegate, and a native object in an Any, are to script code.
    registry.Class<DelegateTarget>("Zeph.Interop.NativeFunction");
    registry.Class<AnyObject>("Zeph.Interop.NativeValue").Method("ToString", &AnyObject::ToString);

    RegisterRoutines(registry);
    registry.Include(RegisterJsonBindings);
    registry.Include(RegisterProtobufBindings);
}

} // namespace Zeph
