/*
 * Finds classes and methods by name and calls them, for loaders that supply the assembly through
 * GetTarget and the choice of methods through InstanceMethods and StaticMethods. Creation and
 * static calls look in that target, while instance calls go by the domain and class of the
 * instance itself. A method looked up once with GetMethod can be handed to InvokeCached, which
 * skips the search.
 */
#include "scripthost/loaders/AssemblyCodeLoader.h"

#include "base/Error.h"
#include "base/Format.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph {

using namespace Interop;

Any AssemblyCodeLoader::CreateInstance(const String& type)
{
    const Target target = GetTarget();
    const Scope scope(target.Domain);
    MonoClass* found = FindClass(target.Assembly, type);
    if (!found)
        throw Error("Can't find the type: " + type);
    bool nonPublic = UsesPrivateConstructors();
    return ToAny(target.Domain, target.Domain.CallHelper("Create", {TypeObjectOf(found), &nonPublic}));
}

void AssemblyCodeLoader::Invoke(const Any& instance, const String& method, Arguments methodParams)
{
    const auto found = FindMethod(instance, method, static_cast<int>(methodParams.size()));
    if (!found)
        throw Error(Format("Can't find the method: {0}.{1}", instance.TypeName(), method));
    found->Invoke(&ScriptObject::From(instance), methodParams);
}

Any AssemblyCodeLoader::GetMethod(const Any& instance, const String& method, int paramCount)
{
    auto found = FindMethod(instance, method, paramCount);
    if (!found)
        throw Error(Format("Can't find method: {0}.{1}", ScriptObject::From(instance).TypeFullName(), method));
    return Any(std::move(found));
}

void AssemblyCodeLoader::InvokeCached(const Any& instance, const Any& method, Arguments methodParams)
{
    if (method.IsNull())
        throw Error("the cached method is null!");
    const AnyObject* handle = method.Object();
    // Only the exact type passes, which makes the static_cast below valid; a class derived from
    // ScriptMethod would be refused.
    if (!handle || typeid(*handle) != typeid(ScriptMethod))
        throw InvalidCastError(method.TypeName() + " is not a method.");
    static_cast<const ScriptMethod*>(handle)->Invoke(
        instance.IsNull() ? nullptr : &ScriptObject::From(instance), methodParams);
}

void AssemblyCodeLoader::InvokeStaticMethod(const String& className, const String& funcName)
{
    InvokeStaticMethodWithParam(className, funcName, {});
}

void AssemblyCodeLoader::InvokeStaticMethodWithParam(
    const String& className, const String& funcName, Arguments methodParams)
{
    const Target target = GetTarget();
    const Scope scope(target.Domain);
    MonoClass* type = FindClass(target.Assembly, className);
    if (!type)
        throw Error("Can't find Class: " + className);
    // The first filter that finds a method decides, so an override of StaticMethods lists the
    // preferred ones first. An error from the call itself goes to the caller, and no further
    // filter is tried.
    for (const ScriptMethod::Filter& filter : StaticMethods(static_cast<int>(methodParams.size()))) {
        if (const auto method = ScriptMethod::Find(target.Domain, type, funcName, filter)) {
            method->Invoke(nullptr, methodParams);
            return;
        }
    }
    throw Error("Can't find func: " + funcName);
}

Any AssemblyCodeLoader::GetType(const String& name)
{
    const Target target = GetTarget();
    const Scope scope(target.Domain);
    MonoClass* type = FindClass(target.Assembly, name);
    // Unlike in CreateInstance, a missing class is not an error here but is passed on as null.
    return ToAny(target.Domain, type ? TypeObjectOf(type) : nullptr);
}

ScriptMethod::Filter AssemblyCodeLoader::InstanceMethods(int) const
{
    return {.IsPublic = true};
}

std::vector<ScriptMethod::Filter> AssemblyCodeLoader::StaticMethods(int) const
{
    return {{.IsPublic = true}};
}

MonoClass* AssemblyCodeLoader::FindClass(MonoImage* assembly, const String& name)
{
    // For `A.B.Outer+Inner` the namespace is `A.B` and the class `Outer/Inner`, which is how Mono
    // spells nested classes. Without a dot the index is -1, so the namespace is empty and
    // Substring(0) keeps the whole name.
    const int dot = name.LastIndexOf('.');
    const std::string space = name.Substring(0, std::max(dot, 0)).ToUtf8();
    return mono_class_from_name(assembly, space.c_str(), name.Substring(dot + 1).Replace('+', '/').ToUtf8().c_str());
}

std::shared_ptr<ScriptMethod> AssemblyCodeLoader::FindMethod(
    const Any& instance, const String& name, int paramCount) const
{
    const Handle& handle = ScriptObject::From(instance).GetHandle();
    const Scope scope(handle.GetDomain());
    return ScriptMethod::Find(
        handle.GetDomain(), mono_object_get_class(handle.Get()), name, InstanceMethods(paramCount));
}

} // namespace Zeph
