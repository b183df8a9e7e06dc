/*
 * Decides how native types look in C# and how parameters are passed. NameOf picks a spelling by
 * the type's kind and calls itself through ItemNames, HandleName and DelegateName for the types
 * inside. IsBorrowed and IsValueType supply the ownership and value rules that these and PassingOf
 * rely on. A type that cannot cross ends in Refuse, whose error names it.
 */
#include "scripthost/interface/ManagedTypes.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Interop {
namespace {

/// In the order of TypeKind.
constexpr const char* Keywords[] = {"void", "bool", "char", "sbyte", "byte", "short", "ushort", "int", "uint", "long",
    "ulong", "float", "double", "string", "string", "object"};

std::string Trimmed(std::string_view text)
{
    return String(text).Trim().ToUtf8();
}

[[noreturn]] void Refuse(const TypeInfo& type, const char* reason)
{
    throw InvalidOperationError(Engine::NativeName(*type.Id) + " " + reason);
}

} // namespace

// Splits "modifier name = default". From "out hit = null" come Default "null", Modifier "out" and
// Name "hit"; from "count" only the name.
ParameterText ParameterText::Parse(std::string_view text)
{
    ParameterText parts;
    // The first equals sign splits, so a default may contain others.
    if (const size_t equals = text.find('='); equals != text.npos) {
        parts.Default = Trimmed(text.substr(equals + 1));
        text = text.substr(0, equals);
    }
    // Trimmed before the search for a blank, or the space left before "=" would make the name look
    // like a modifier.
    parts.Name = Trimmed(text);
    if (const size_t blank = parts.Name.find(' '); blank != text.npos) {
        parts.Modifier = parts.Name.substr(0, blank);
        parts.Name = Trimmed(parts.Name.substr(blank));
    }
    return parts;
}

std::string ManagedTypes::NameOf(const TypeInfo& type) const
{
    switch (type.Kind) {
    case TypeKind::Named:
        return IsTypeArgument(type) ? "global::System.Type" : NameOf(ClassOf(type));
    case TypeKind::Pointer:
    case TypeKind::Ref:
    case TypeKind::Shared:
        return HandleName(type);
    case TypeKind::Optional:
        // A C# reference can already be null, so only value types take the "?": an optional int is
        // "int?", an optional string just "string".
        return ItemNames(type) + (IsValueType(type) ? "?" : "");
    case TypeKind::Vector:
        return ItemNames(type) + "[]";
    case TypeKind::List:
        return "global::System.Collections.Generic.List<" + ItemNames(type) + ">";
    case TypeKind::Map:
        return "global::System.Collections.Generic.Dictionary<" + ItemNames(type) + ">";
    case TypeKind::Dictionary:
        return "global::ILRDictionary<" + ItemNames(type) + ">";
    case TypeKind::Tuple:
        return "global::System.ValueTuple<" + ItemNames(type) + ">";
    case TypeKind::Delegate:
        return DelegateName(type);
    default:
        // Kinds without a case index the table directly, so a new TypeKind must keep the two
        // orders in step.
        return Keywords[static_cast<int>(type.Kind)];
    }
}

std::string ManagedTypes::NameOf(const ClassInfo& info)
{
    return "global::" + info.FullName.ToUtf8();
}

std::string ManagedTypes::SignatureText(const Engine::Signature& signature) const
{
    std::string text;
    for (const Engine::ParameterType& parameter : signature.Parameters)
        text += (text.empty() ? "" : ", ") + NameOf(*parameter.Type);
    return String("(" + text + ") -> " + NameOf(*signature.Result)).Replace("global::", "").ToUtf8();
}

const ClassInfo& ManagedTypes::ClassOf(const TypeInfo& type) const
{
    // A Named type is the class itself; a pointer or handle has it as its first argument.
    return _registry.Get(type.Kind == TypeKind::Named ? *type.Id : *type.Arguments.front()->Id);
}

bool ManagedTypes::IsBorrowed(const TypeInfo& type) const
{
    // Ref and std::shared_ptr are not borrowed because they own a share of the object; a raw
    // pointer is.
    if (type.Kind != TypeKind::Named)
        return type.Kind == TypeKind::Pointer;
    return IsTypeArgument(type) || !ClassOf(type).IsValue();
}

bool ManagedTypes::IsValueType(const TypeInfo& type) const
{
    if (type.Kind == TypeKind::Optional)
        return IsValueType(*type.Arguments.front());
    // A Record is a value in native code but not a C# value type, so an optional one gets no "?".
    if (type.Kind == TypeKind::Named)
        return !IsBorrowed(type) && ClassOf(type).Kind != ClassKind::Record;
    // Relies on the order of TypeKind, where the kinds before String are the primitive ones.
    return type.Kind < TypeKind::String || type.Kind == TypeKind::Tuple;
}

Passing ManagedTypes::PassingOf(const Engine::ParameterType& parameter, std::string_view modifier) const
{
    const TypeInfo& type = *parameter.Type;
    if (modifier == "out" || modifier == "ref") {
        // The callee's result is written back, which needs a mutable reference and something that
        // can be stored.
        if (!parameter.IsMutable || IsBorrowed(type))
            Refuse(type, "is out or ref, so it must be a reference to a value or a handle that is not const.");
        return modifier == "out" ? Passing::Out : Passing::Ref;
    }
    // Script code and native code can update these through the object already passed, so a mutable
    // reference to one needs no C# ref. A mutable int or Map does become Ref, while a mutable List
    // stays Value.
    const bool changedInPlace = (type.Kind == TypeKind::Named && !IsValueType(type)) || type.Kind == TypeKind::Vector ||
        type.Kind == TypeKind::List || type.Kind == TypeKind::Dictionary;
    return parameter.IsMutable && !changedInPlace ? Passing::Ref : Passing::Value;
}

const ClassInfo* ManagedTypes::EnclosingClass(const ClassInfo& info) const
{
    const int dot = info.FullName.LastIndexOf('.');
    if (dot < 0)
        return nullptr;
    const String prefix = info.FullName.Substring(0, dot);
    const ClassInfo* enclosing = _registry.Find(prefix);
    // For "A.B.C" the candidate is "A.B". The comparison accepts a class only if that is its exact
    // full name, so a namespace gives null.
    return enclosing && enclosing->FullName == prefix ? enclosing : nullptr;
}

std::string ManagedTypes::ItemNames(const TypeInfo& type) const
{
    std::string names;
    for (const TypeInfo* item : type.Arguments) {
        // A container outlives the call that fills it, so its items may not be bare pointers or
        // classes.
        if (IsBorrowed(*item))
            Refuse(type, "must hold its items by Ref or std::shared_ptr.");
        names += (names.empty() ? "" : ", ") + NameOf(*item);
    }
    return names;
}

std::string ManagedTypes::HandleName(const TypeInfo& type) const
{
    const ClassInfo& info = ClassOf(type);
    // A handle needs an object with an identity, which a copied value lacks.
    if (info.IsValue())
        Refuse(type, "points at a value: pass the value, or register its type with Class.");
    if (type.Kind == TypeKind::Shared && info.Kind == ClassKind::Object)
        Refuse(type, "holds an engine object, which takes a Ref.");
    return NameOf(info);
}

std::string ManagedTypes::DelegateName(const TypeInfo& type) const
{
    // A registered name wins, since it can also express the ref parameters that Func and Action
    // cannot.
    if (const ClassInfo* named = _registry.Find(*type.Id))
        return NameOf(*named);

    const Engine::Signature& signature = *type.As<Engine::DelegateOperations>().Type;
    std::string arguments;
    for (const Engine::ParameterType& parameter : signature.Parameters) {
        if (PassingOf(parameter, "") != Passing::Value)
            Refuse(type, "has a ref parameter, so it needs a name from DelegateType.");
        arguments += (arguments.empty() ? "" : ", ") + NameOf(*parameter.Type);
    }
    // Func takes its result as the last type argument: int and string giving bool becomes
    // Func<int, string, bool>. A void result needs Action, which has no angle brackets when there
    // are no parameters.
    if (signature.Result->Kind != TypeKind::Void)
        return "global::System.Func<" + arguments + (arguments.empty() ? "" : ", ") + NameOf(*signature.Result) + ">";
    return arguments.empty() ? "global::System.Action" : "global::System.Action<" + arguments + ">";
}

} // namespace Zeph::Interop
