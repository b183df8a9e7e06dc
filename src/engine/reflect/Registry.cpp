/*
 * Keeps the descriptions of classes and finds them by full name, short name or C++ type. Each new
 * description goes through Add, which stores it in a deque and enters pointers to it in the lookup
 * maps; the caller or a builder then fills in the rest. Nothing here takes a lock, so registration
 * has to end before other threads read.
 */
#include "engine/reflect/Registry.h"

#include "base/Error.h"
#include "engine/object/Object.h"

#include <algorithm>

namespace Zeph::Engine {

Registry::Registry() = default;
Registry::~Registry() = default;

Registry& Registry::Global()
{
    // Never destroyed: objects that end with the process still ask for their classes.
    static Registry& registry = *new Registry();
    return registry;
}

void Registry::Include(Bindings bindings)
{
    if (std::find(_included.begin(), _included.end(), bindings) != _included.end())
        return;
    // Recorded before it runs, so bindings that include each other in a circle do not recurse
    // without end.
    _included.push_back(bindings);
    bindings(*this);
}

StaticBuilder Registry::Static(const char* name)
{
    // Only a static class can be reopened this way. A name held by another kind falls through to
    // Add, which throws.
    const auto found = _byFullName.find(StringArg(name));
    if (found != _byFullName.end() && found->second->Kind == ClassKind::Static)
        return {*this, *found->second};
    return {*this, Add(name, ClassKind::Static, nullptr)};
}

const ClassInfo* Registry::Find(StringArg name) const
{
    // Full names take precedence: a short name is tried only when no full name matches.
    for (const auto* names : {&_byFullName, &_byName}) {
        if (const auto found = names->find(name); found != names->end())
            return found->second;
    }
    return nullptr;
}

const ClassInfo* Registry::Find(std::type_index type) const
{
    return FindMutable(type);
}

const ClassInfo& Registry::Get(std::type_index type) const
{
    const ClassInfo* found = Find(type);
    if (!found)
        throw InvalidOperationError("The type " + NativeName(type) + " is not registered.");
    return *found;
}

const ClassInfo& Registry::ClassOf(const Engine::Object& object) const
{
    // typeid gives the dynamic type, so a registered class is found directly. An object of an
    // unregistered class is refined from the root class instead.
    if (const ClassInfo* exact = Find(typeid(object)))
        return *exact;
    void* instance = const_cast<Engine::Object*>(&object);
    return Get<Engine::Object>().Refine(instance);
}

ClassInfo& Registry::Add(const char* name, ClassKind kind, const std::type_info* type)
{
    const String fullName = name;
    if (_byFullName.contains(fullName) || (type && _byType.contains(*type)))
        throw InvalidOperationError(fullName + " is registered twice. Run bindings through Registry::Include.");

    // A deque keeps its elements in place as it grows at the end, so the pointers in the maps and
    // the references held by builders stay valid.
    ClassInfo& info = _classes.emplace_back();
    info.FullName = fullName;
    // The part after the last dot: "A.B.C" gives "C". Unlike full names, short names are not
    // checked for duplicates.
    info.Name = fullName.Substring(fullName.LastIndexOf('.') + 1);
    info.Kind = kind;
    info.Id = type;
    _byFullName.emplace(info.FullName, &info);
    _byName.emplace(info.Name, &info);
    if (type)
        _byType.emplace(*type, &info);
    return info;
}

void Registry::AddDelegate(const char* name, const TypeInfo& type, ParameterNames parameters)
{
    if (type.As<DelegateOperations>().Type->Parameters.size() != parameters.size())
        throw InvalidOperationError(String("Cannot register ") + name + ": each parameter needs a name.");
    ClassInfo& info = Add(name, ClassKind::Delegate, type.Id);
    info.Underlying = &type;
    info.Members.push_back({MemberKind::Message, "Invoke", false, {}, {}, {parameters.begin(), parameters.end()}});
}

ClassInfo* Registry::FindMutable(std::type_index type) const
{
    const auto found = _byType.find(type);
    return found != _byType.end() ? found->second : nullptr;
}

} // namespace Zeph::Engine
