#pragma once

#include "scripthost/interface/ManagedTypes.h"

#include <map>
#include <unordered_map>

namespace Zeph::Interop {

/// The numbered list of everything that script code can call. The generator writes a stub for each slot, and the
/// host, which makes the same table from the same registry, answers it.
///
/// A stub passes a frame: a struct of the slot number (`Slot`), the result (`Result`) and the arguments (`A0`, ...).
class CallTable {
public:
    static constexpr size_t MaxParameters = 16;

    struct Parameter {
        Engine::ParameterType Type;
        ParameterText Text;
        Passing How;
        /// The object of an instance member, the value of a setter, or the type argument: C# does not declare it.
        bool IsImplicit;
    };

    struct Slot {
        /// "Class.Member", or the C# type of a delegate.
        std::string Name;
        const Engine::Signature* Type;
        std::vector<Parameter> Parameters;
        /// Which of `Frames()` carries its calls.
        int Frame;
        /// Empty in a delegate's slot.
        Engine::Callable Function;
        /// Set in the slot through which delegates of this type are called, in either direction. Its frame has the
        /// native function as one more argument.
        const TypeInfo* Delegate = nullptr;
        bool IsConstructor = false;
        bool AnyThread = false;
    };

    /// The C# types of a frame's fields: the result, which may be "void", and then the arguments.
    using Frame = std::vector<std::string>;

    /// Throws an invalid-operation error that names every member that cannot cross.
    explicit CallTable(const Engine::Registry& registry);

    /// The table of the global registry as it is at the first call.
    static const CallTable& Global();

    const ManagedTypes& Types() const { return _types; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Frame>& Frames() const { return _frames; }

    /// The slot of a member's function, given as it lies in the registry.
    int SlotOf(const Engine::Callable& function) const { return _slotOf.at(&function); }
    /// Throws an invalid-operation error for a delegate type that no member uses.
    int SlotOf(const TypeInfo& delegate) const;

    /// Changes whenever the C# made from this table would call differently.
    uint64_t Fingerprint() const { return _fingerprint; }

    /// Whether the member is a field that the C# type itself holds.
    static bool IsCopiedField(const ClassInfo& owner, const Engine::Member& member);

private:
    void AddClass(const ClassInfo& info, std::vector<String>& faults);
    void AddMember(const ClassInfo& owner, const Engine::Member& member);
    void AddFunction(const ClassInfo& owner, const Engine::Member& member, const Engine::Callable& function);
    void AddDelegatesOf(const TypeInfo& type);
    void Add(const void* key, Slot slot);
    void Mix(std::string_view text);

    const Engine::Registry& _registry;
    ManagedTypes _types;
    std::vector<Slot> _slots;
    std::vector<Frame> _frames;
    std::map<Frame, int> _frameOf;
    std::unordered_map<const void*, int> _slotOf;
    uint64_t _fingerprint = 0xcbf29ce484222325;
};

} // namespace Zeph::Interop
