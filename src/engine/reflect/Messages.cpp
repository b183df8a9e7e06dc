/*
 * Calls a registered method on an object by name, with type-erased arguments: the object comes
 * first, then at most one parameter unboxed from the Any. The result is built in temporary storage
 * and dropped.
 */
#include "engine/reflect/Messages.h"

#include "engine/reflect/Boxing.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/Temporary.h"

namespace Zeph::Engine {
namespace {

const Member* FindReceiver(const ClassInfo& info, const std::string& name)
{
    for (const Member& member : info.Members) {
        const bool isMethod = member.Kind == MemberKind::Message || member.Kind == MemberKind::Method;
        // Parameters counts the object itself, so a size of 2 means one real parameter. A member
        // that fails this test does not end the search, which goes on to the base classes.
        if (isMethod && !member.IsStatic && member.Name == name && member.First.Type->Parameters.size() <= 2)
            return &member;
    }
    return info.Base ? FindReceiver(*info.Base, name) : nullptr;
}

} // namespace

bool DeliverMessage(Object& target, StringArg name, const Any& argument)
{
    const Registry& registry = Registry::Global();
    const Member* receiver = FindReceiver(registry.ClassOf(target), ToUtf8(name));
    if (!receiver)
        return false;

    const Signature& signature = *receiver->First.Type;
    const TypeInfo& selfType = *signature.Parameters[0].Type;
    Temporary self, value, result;
    void* arguments[2] = {};
    if (selfType.Kind == TypeKind::Ref) {
        arguments[0] = self.Construct(selfType.Values);
        selfType.As<RefOperations>().Set(arguments[0], &target);
    } else {
        arguments[0] = registry.Get(*selfType.Id).FromObject(&target);
    }
    if (signature.Parameters.size() == 2) {
        const TypeInfo& type = *signature.Parameters[1].Type;
        arguments[1] = value.Construct(registry.LifetimeOf(type));
        UnboxInto(argument, type, arguments[1]);
    }

    // A reference result is only an address, so an empty Lifetime serves: its null Destroy leaves
    // the referred value alone.
    const Lifetime resultValues = signature.ReturnsReference ? Lifetime() : registry.LifetimeOf(*signature.Result);
    receiver->First(arguments, result.Reserve(resultValues));
    // Adopted after the call, because a method that throws has left no result to destroy.
    result.Adopt(resultValues);
    return true;
}

} // namespace Zeph::Engine
