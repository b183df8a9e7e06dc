/*
 * Checks the declarations that the typed builders pass in and appends them to the class being
 * described. `Add` verifies the object parameter and the parameter count before it stores a
 * member, `AddParent` links parent and child in both directions, and `AddSaved` demands a matching
 * getter and setter. Parents must be registered first, and a qualifier acts on whatever `Last`
 * returns, so the order of calls matters.
 */
#include "engine/reflect/ClassBuilder.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"

#include <algorithm>

namespace Zeph::Engine::Detail {
namespace {

bool TakesObject(const Signature& signature, const ClassInfo& owner, const Registry& registry)
{
    if (signature.Parameters.empty())
        return false;
    const TypeInfo* type = signature.Parameters.front().Type;
    // A handle counts as the object it holds.
    if (type->Kind == TypeKind::Ref || type->Kind == TypeKind::Shared)
        type = type->Arguments.front();
    // The owner may derive from the class taken, so a function written for a base also serves
    // here.
    const ClassInfo* taken = registry.Find(*type->Id);
    return taken && owner.IsA(*taken);
}

/// Whether a function of the member has `values` parameters beyond the object and the named ones.
bool HasArity(const Member& member, const Callable& function, size_t values)
{
    if (!function)
        return true;
    // `Add` has already made sure that an instance function takes the object, so this cannot drop
    // below zero.
    const size_t count = function.Type->Parameters.size() - (member.IsStatic ? 0 : 1);
    if (member.Kind == MemberKind::Message)
        return count <= 1;
    // Unsigned: too many names wrap to a huge count, which fails both tests below. An instance
    // method with parameters (object, class, float) and the one name "x" gives 2 - 0 - 1 = 1,
    // which passes because of its class parameter.
    const size_t typeArguments = count - values - member.Parameters.size();
    const auto parameters = function.Type->Parameters;
    const auto isClass = [](const ParameterType& parameter) { return *parameter.Type->Id == typeid(ClassInfo); };
    // A class parameter has no name when Generic() follows and makes it the type argument.
    return typeArguments == 0 || (typeArguments == 1 && std::any_of(parameters.begin(), parameters.end(), isClass));
}

} // namespace

void BuilderBase::Add(MemberKind kind, Scope scope, const char* name, const Callable& first, const Callable& second,
    ParameterNames parameters)
{
    Member member = {kind, name, scope == Static, first, second, {parameters.begin(), parameters.end()}};
    const auto refuse = [&](const char* reason) {
        throw InvalidOperationError("Cannot register " + _info.FullName + "." + name + ": " + reason);
    };

    for (const Callable& function : {first, second}) {
        if (function && scope == Instance && !TakesObject(*function.Type, _info, _registry))
            refuse("its first parameter must be the object, or it must be declared static.");
    }
    // A setter and both event functions take one value beyond the named parameters. An indexer
    // with one name has a getter of (object, index) and a setter of (object, index, value).
    if (!HasArity(member, first, kind == MemberKind::Event ? 1 : 0) || !HasArity(member, second, 1))
        refuse("the number of parameter names is not that of its parameters.");
    _info.Members.push_back(std::move(member));
}

void BuilderBase::AddParent(const std::type_info& parent, ClassInfo::Parent link)
{
    ClassInfo* found = _registry.FindMutable(parent);
    if (!found)
        throw InvalidOperationError("Cannot register " + _info.FullName + " before its base class or interface.");
    link.Class = found;
    _info.Parents.push_back(link);
    // An interface never becomes the base of a class, only of another interface. The first parent
    // that qualifies is kept.
    if (found->Kind != ClassKind::Interface || _info.Kind == ClassKind::Interface)
        _info.Base = _info.Base ? _info.Base : found;
    // Stores the address, so `_info` must not move in memory afterwards.
    found->Children.push_back(&_info);
}

void BuilderBase::AddSaved(const char* name, const Callable& getter, const Callable& setter)
{
    // Requiring `Named` rules out the handles that `TakesObject` accepts.
    const auto fits = [&](const Callable& function, size_t count) {
        return function && function.Type->Parameters.size() == count && TakesObject(*function.Type, _info, _registry) &&
            function.Type->Parameters[0].Type->Kind == TypeKind::Named;
    };
    if (!fits(getter, 1) || !fits(setter, 2) || getter.Type->Result != setter.Type->Parameters[1].Type) {
        throw InvalidOperationError("Cannot register " + _info.FullName + "." + name +
            ": a saved property gets and sets one type, on a reference to the object.");
    }
    _info.SavedFields.push_back({name, getter, setter});
}

Member& BuilderBase::Last()
{
    if (_info.Members.empty())
        throw InvalidOperationError(_info.FullName + " has no member to qualify.");
    // The reference holds only until the next `Add`, which may reallocate the vector.
    return _info.Members.back();
}

} // namespace Zeph::Engine::Detail
