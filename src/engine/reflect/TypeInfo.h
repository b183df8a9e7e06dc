#pragma once

#include "base/Delegate.h"

#include <cstddef>
#include <memory>
#include <span>
#include <typeinfo>

namespace Zeph {
class DictionaryBase;
class ListBase;
} // namespace Zeph

namespace Zeph::Engine {

class Object;
struct TypeInfo;

enum class TypeKind {
    Void,
    Bool,
    Char,
    SByte,
    Byte,
    Short,
    UShort,
    Int,
    UInt,
    Long,
    ULong,
    Float,
    Double,
    String,
    Utf8String,
    Any,
    /// A class or enumeration, which the registry must know.
    Named,
    Pointer,
    Ref,
    Shared,
    Optional,
    Vector,
    List,
    Map,
    Dictionary,
    Tuple,
    Delegate,
};

/// How to make and end values of one type in raw storage.
struct Lifetime {
    size_t Size = 0;
    void (*Construct)(void* storage) = nullptr;
    void (*Assign)(void* to, const void* from) = nullptr;
    /// Null when there is nothing to do.
    void (*Destroy)(void* value) = nullptr;
};

struct ParameterType {
    const TypeInfo* Type;
    /// Whether it is a reference through which the callee may change the argument.
    bool IsMutable;
};

struct Signature {
    const TypeInfo* Result;
    /// Whether a call gives the address of the result instead of constructing it.
    bool ReturnsReference;
    /// The object of an instance member comes first.
    std::span<const ParameterType> Parameters;
};

/// A C++ type as code that has only a `void*` can work with it. `TypeOf<T>` gives one.
struct TypeInfo {
    TypeKind Kind;
    const std::type_info* Id;
    /// Empty for a named type: its class in the registry has one if it is a value.
    Lifetime Values;
    /// The pointee, the element, the key and value, or the items of a tuple.
    std::span<const TypeInfo* const> Arguments;
    /// The one of the structures below that goes with the kind.
    const void* Operations;

    template <class T>
    const T& As() const
    {
        return *static_cast<const T*>(Operations);
    }
};

struct RefOperations {
    /// Null for a destroyed object.
    Object* (*Get)(const void* ref);
    void (*Set)(void* ref, Object* object);
};

struct SharedOperations {
    std::shared_ptr<void> (*Get)(const void* pointer);
    void (*Set)(void* pointer, const std::shared_ptr<void>& owner, void* object);
};

struct OptionalOperations {
    /// Null when there is no value.
    const void* (*Get)(const void* optional);
    void* (*Emplace)(void* optional);
};

struct VectorOperations {
    size_t (*Count)(const void* vector);
    void (*Resize)(void* vector, size_t count);
    /// The items, back to back; null for a vector of bool, which has none.
    void* (*Data)(const void* vector);
};

struct ListOperations {
    const ListBase& (*Base)(const void* list);
    void (*SetNull)(void* list);
    int (*Count)(const void* list);
    void (*Get)(const void* list, int index, void* item);
    void (*Add)(const void* list, const void* item);
    void (*Clear)(const void* list);
};

/// For the kinds Map and Dictionary.
struct MapOperations {
    using Visitor = void (*)(void* context, const void* key, const void* value);

    void (*ForEach)(const void* map, void* context, Visitor visit);
    void (*Set)(void* map, void* key, void* value);
    // The rest are for a Dictionary only.
    const DictionaryBase& (*Base)(const void* dictionary);
    void (*SetNull)(void* dictionary);
    void (*Clear)(const void* dictionary);
};

struct TupleOperations {
    void* (*Item)(const void* tuple, size_t index);
};

/// A function of script code, as native delegates call it.
class ScriptFunction {
public:
    virtual ~ScriptFunction() = default;

    /// `arguments` point at the native arguments and `result` at a default-constructed result.
    virtual void Invoke(void* const* arguments, void* result) = 0;
    virtual bool Equals(const ScriptFunction& other) const = 0;
};

/// The second base of every delegate target that calls script code.
struct ScriptTarget {
    std::unique_ptr<ScriptFunction> Function;
};

struct DelegateOperations {
    const Signature* Type;
    const DelegateBase& (*Base)(const void* delegate);
    /// Appends a single function; returns false, doing nothing, if it has another signature.
    bool (*Add)(void* delegate, const std::shared_ptr<DelegateTarget>& target);
    std::shared_ptr<DelegateTarget> (*MakeTarget)(std::unique_ptr<ScriptFunction> function);
    /// Calls a single function of this signature and constructs its result in `result`.
    void (*Invoke)(DelegateTarget& target, void* const* arguments, void* result);
};

} // namespace Zeph::Engine
