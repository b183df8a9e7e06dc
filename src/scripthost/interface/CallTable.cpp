/*
 * Numbers every function and delegate type that can cross between native and script code, and
 * hashes what the generated C# depends on. The constructor walks the registry's classes; each
 * member leads to Add, which checks a slot, finds or creates its frame and appends it. Delegate
 * types met along the way get slots of their own first. Slot numbers and fingerprint both follow
 * the order of this walk, so the generator and the host must walk the same registry.
 */
#include "scripthost/interface/CallTable.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Interop {

using Engine::Member;
using Engine::MemberKind;

CallTable::CallTable(const Engine::Registry& registry) : _registry(registry), _types(registry)
{
    // Faults are gathered so that one error names them all. A member that fails halfway may leave
    // traces in the table, but the throw discards the whole table.
    std::vector<String> faults;
    for (const ClassInfo& info : registry.Classes())
        AddClass(info, faults);
    if (!faults.empty())
        throw InvalidOperationError("These members cannot cross to script code:\n" + String::Join("\n", faults));
}

const CallTable& CallTable::Global()
{
    // Never deleted, so references to it stay valid while other statics are destroyed at exit.
    static const CallTable& table = *new CallTable(Engine::Registry::Global());
    return table;
}

int CallTable::SlotOf(const TypeInfo& delegate) const
{
    const auto found = _slotOf.find(&delegate);
    if (found == _slotOf.end())
        throw InvalidOperationError("No bound member uses the delegate type " + Engine::NativeName(*delegate.Id) + ".");
    return found->second;
}

bool CallTable::IsCopiedField(const ClassInfo& owner, const Member& member)
{
    return owner.IsValue() && member.Kind == MemberKind::Field && !member.IsStatic;
}

void CallTable::AddClass(const ClassInfo& info, std::vector<String>& faults)
{
    Mix(info.FullName.ToUtf8());
    for (const Engine::Enumerator& enumerator : info.Enumerators)
        Mix(enumerator.Name.ToUtf8() + std::to_string(enumerator.Value));
    // A mirror adds its name and enumerators to the fingerprint but gets no slots.
    if (info.Kind == ClassKind::Mirror)
        return;

    for (const Member& member : info.Members) {
        try {
            AddMember(info, member);
        } catch (const Error& error) {
            faults.push_back("  " + info.FullName + "." + member.Name + ": " + error.Message());
        }
    }
}

void CallTable::AddMember(const ClassInfo& owner, const Member& member)
{
    // A named delegate is called through the slot of its underlying type, not through a member.
    if (owner.Kind == ClassKind::Delegate)
        return AddDelegatesOf(*owner.Underlying);
    if (member.Kind == MemberKind::Message)
        return;
    if (IsCopiedField(owner, member)) {
        const TypeInfo& type = *member.First.Type->Result;
        if (_types.IsBorrowed(type))
            throw InvalidOperationError("A value holds a class by Ref or std::shared_ptr.");
        // The C# type holds the field itself, so it needs no slot, but its type, name and position
        // shape the layout and must change the fingerprint.
        Mix(_types.NameOf(type) + member.Name);
        return AddDelegatesOf(type);
    }
    // Taken by address because the registry's own Callable is the key in `_slotOf`; a copy would
    // never be found by SlotOf.
    for (const Engine::Callable* function : {&member.First, &member.Second}) {
        if (*function)
            AddFunction(owner, member, *function);
    }
}

void CallTable::AddFunction(const ClassInfo& owner, const Member& member, const Engine::Callable& function)
{
    Slot slot = {owner.FullName.ToUtf8() + "." + member.Name, function.Type};
    slot.Function = function;
    slot.IsConstructor = member.Kind == MemberKind::Constructor;
    slot.AnyThread = owner.AnyThread || member.AnyThread;

    const bool takesValue = &function == &member.Second || member.Kind == MemberKind::Event;
    auto text = member.Parameters.begin();
    for (const Engine::ParameterType& type : function.Type->Parameters) {
        const bool isSelf = !member.IsStatic && slot.Parameters.empty();
        // Compares addresses, not types: in a setter that takes an int index and an int value,
        // only the last is the value.
        const bool isValue = takesValue && &type == &function.Type->Parameters.back();
        const bool isImplicit = isSelf || isValue || (member.IsGeneric && ManagedTypes::IsTypeArgument(*type.Type));
        // Only explicit parameters consume a text. For a non-static member with texts {"x"}, the
        // first parameter becomes "this" and the second takes "x".
        if (!isImplicit && text == member.Parameters.end())
            throw InvalidOperationError("A parameter has no name. Should Generic() follow?");
        const char* implicitName = isSelf ? "this" : isValue ? "value" : "typeof(T)";
        const ParameterText parts = isImplicit ? ParameterText{"", implicitName} : ParameterText::Parse(*text++);
        slot.Parameters.push_back({type, parts, _types.PassingOf(type, parts.Modifier), isImplicit});
    }
    Add(&function, std::move(slot));
}

void CallTable::AddDelegatesOf(const TypeInfo& type)
{
    // Descends first, so that a delegate inside a container, such as a list of callbacks, gets its
    // slot too.
    for (const TypeInfo* argument : type.Arguments)
        AddDelegatesOf(*argument);
    if (type.Kind != TypeKind::Delegate || _slotOf.contains(&type))
        return;

    Slot slot = {_types.NameOf(type), type.As<Engine::DelegateOperations>().Type};
    slot.Delegate = &type;
    const ClassInfo* named = _registry.Find(*type.Id);
    for (const Engine::ParameterType& parameter : slot.Type->Parameters) {
        const size_t index = slot.Parameters.size();
        // Delegates without a registered name get the parameter names a0, a1 and so on.
        const auto parts =
            ParameterText::Parse(named ? named->Members.front().Parameters[index] : "a" + std::to_string(index));
        slot.Parameters.push_back({parameter, parts, _types.PassingOf(parameter, parts.Modifier), false});
    }
    Add(&type, std::move(slot));
}

void CallTable::Add(const void* key, Slot slot)
{
    const TypeInfo& result = *slot.Type->Result;
    // A class returned by plain value has no handle that script code could hold.
    if (ManagedTypes::IsTypeArgument(result) ||
        (result.Kind == TypeKind::Named && !slot.Type->ReturnsReference && _types.IsBorrowed(result)))
        throw InvalidOperationError("A class is returned by reference, Ref or std::shared_ptr.");

    if (slot.Parameters.size() > MaxParameters)
        throw InvalidOperationError("It has too many parameters.");

    Frame frame = {_types.NameOf(result)};
    AddDelegatesOf(result);
    Mix(slot.Name);
    for (const Parameter& parameter : slot.Parameters) {
        frame.push_back(_types.NameOf(*parameter.Type.Type));
        AddDelegatesOf(*parameter.Type.Type);
        // The type name alone does not tell ref or out from a plain value, so the passing is
        // hashed as well.
        Mix(std::to_string(static_cast<int>(parameter.How)));
    }
    if (slot.Delegate)
        frame.push_back("global::Zeph.Interop.NativeFunction");
    for (const std::string& field : frame)
        Mix(field);

    // Functions with equal field types share a frame: two that take an int and return void both
    // use {"void", "int"}. emplace keeps the known number if there is one.
    const auto [known, isNew] = _frameOf.emplace(frame, static_cast<int>(_frames.size()));
    if (isNew)
        _frames.push_back(std::move(frame));
    slot.Frame = known->second;
    _slotOf.emplace(key, static_cast<int>(_slots.size()));
    _slots.push_back(std::move(slot));
}

void CallTable::Mix(std::string_view text)
{
    constexpr uint64_t FnvPrime = 0x100000001b3;
    for (const char character : text)
        _fingerprint = (_fingerprint ^ static_cast<uint8_t>(character)) * FnvPrime;
    // Ends the text as a zero byte would, so that "ab", "c" and "a", "bc" hash differently.
    _fingerprint *= FnvPrime;
}

} // namespace Zeph::Interop
