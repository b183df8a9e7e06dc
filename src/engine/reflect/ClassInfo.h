#pragma once

#include "base/String.h"
#include "engine/reflect/Callable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Zeph::Engine {

enum class ClassKind {
    Static,
    Enum,
    /// A value that scripts see as a class of plain fields.
    Record,
    /// A value that scripts see as a struct.
    Struct,
    /// A value whose C# struct is written by hand and has the same layout.
    Mirror,
    /// Held by `std::shared_ptr`.
    Shared,
    Interface,
    /// Held by `Ref`.
    Object,
    Delegate,
    /// An interface that script classes implement.
    Adapted,
};

enum class MemberKind { Constructor, Method, Property, Field, Indexer, Event, Message };

/// One thing that script code, or a message by name, can reach.
struct Member {
    MemberKind Kind;
    std::string Name;
    bool IsStatic;
    /// The method, the getter or what adds to an event.
    Callable First;
    /// The setter or what removes from an event.
    Callable Second;
    /// The parameters as C# declares them, less their types: "x", "out y", "this node", "deep = true".
    std::vector<std::string> Parameters;
    bool IsGeneric = false;
    bool IsInternal = false;
    bool AnyThread = false;
};

/// A value that templates set and copies keep.
struct SavedField {
    std::string Name;
    Callable Get;
    Callable Set;
};

struct Enumerator {
    String Name;
    int64_t Value;
};

/// What a class has declared about itself. Filled by its builder at start-up; any thread may read it afterwards.
struct ClassInfo {
    /// A base class or an interface.
    struct Parent {
        const ClassInfo* Class = nullptr;
        void* (*Upcast)(void* derived) = nullptr;
        /// Gives null for an object of another class. Null itself when the parent is not polymorphic.
        void* (*Downcast)(void* parent) = nullptr;
    };

    /// With its namespace and enclosing class: "Zeph.Engine.Transform".
    String FullName;
    /// The last part of the full name.
    String Name;
    ClassKind Kind;
    /// Null for a static class.
    const std::type_info* Id = nullptr;

    /// Null at the root of a hierarchy.
    const ClassInfo* Base = nullptr;
    /// The base class, if there is one, and then the interfaces.
    std::vector<Parent> Parents;
    std::vector<const ClassInfo*> Children;
    /// The run-time type of an instance. Null unless the class is polymorphic.
    const std::type_info& (*DynamicType)(const void* instance) = nullptr;
    /// The owner of an instance, if it has one. Null unless the class derives from `std::enable_shared_from_this`.
    std::shared_ptr<const void> (*FindOwner)(void* instance) = nullptr;

    /// For a class of engine objects: a new one, or null if it cannot be default-constructed.
    Object* (*New)() = nullptr;
    /// For a class of engine objects: the instance that `object`, which must be one, is the base of.
    void* (*FromObject)(Object* object) = nullptr;
    Object* (*ToObject)(void* instance) = nullptr;
    /// For values and enumerations.
    Lifetime Values;

    /// Those that this class declares, without its bases'.
    std::vector<SavedField> SavedFields;
    std::vector<Member> Members;
    bool AnyThread = false;

    /// The integer type of an enumeration, or the type of a delegate.
    const TypeInfo* Underlying = nullptr;
    std::vector<Enumerator> Enumerators;
    bool IsFlags = false;

    bool IsValue() const { return Values.Size != 0; }

    /// Whether this is `other`, derives from it or implements it.
    bool IsA(const ClassInfo& other) const;

    /// An instance of this class as one of `target`; null when this is not one.
    void* Upcast(void* instance, const ClassInfo& target) const;

    /// The most derived registered class of an instance of this one. Moves `instance` to that class.
    const ClassInfo& Refine(void*& instance) const;

    void AddEnumerator(const char* name, int64_t value);
    std::optional<int64_t> EnumeratorValue(StringView name) const;
};

/// The C++ name of a type, for error messages.
String NativeName(std::type_index type);

} // namespace Zeph::Engine
