/*
 * Builds, at compile time, the TypeInfo records through which script code handles native values by
 * untyped pointer. TypeOf strips references and const, swaps a view for its owner and points to
 * the Info of the matching Describe specialization. MakeInfo fills that record with lifetime
 * functions, the element types and a table of operations for the kind. Delegates work in both
 * directions: ScriptCallback lets native code call a script function, and MakeInvoke lets a caller
 * with untyped arguments run a native target. The casts are unchecked, so a pointer must be used
 * with the record of its real type.
 */
#pragma once

#include "base/Any.h"
#include "base/ILRDictionary.h"
#include "base/List.h"
#include "base/String.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeInfo.h"

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace Zeph::Engine {
namespace Detail {

/// Has the member `Info` for every type that can cross to script code.
template <class T>
struct Describe;

/// What stands behind a parameter of type T during a call: a view needs an owner.
template <class T>
struct Holder {
    using Type = T;
};

template <>
struct Holder<StringView> {
    using Type = String;
};

template <>
struct Holder<StringArg> {
    using Type = String;
};

template <>
struct Holder<std::string_view> {
    using Type = std::string;
};

// A span over const int is held as a vector of int, and so is described with the vector
// operations.
template <class T>
struct Holder<std::span<const T>> {
    using Type = std::vector<T>;
};

// References and const go first, so const String&, String and StringView all end at the
// description of String.
template <class T>
using Held = typename Holder<std::remove_cvref_t<T>>::Type;

} // namespace Detail

template <class T>
inline constexpr const TypeInfo* TypeOf = &Detail::Describe<Detail::Held<T>>::Info;

namespace Detail {

// Casts away const too, since some operations take a const pointer and still hand out writable
// access, as the vector's data does. T must be the type stored at the address.
template <class T>
T& As(const void* value)
{
    return *static_cast<T*>(const_cast<void*>(value));
}

// Value-initializes, so an int starts at 0 and a pointer at null. The storage must be raw and
// large enough for T.
template <class T>
void Construct(void* storage)
{
    new (storage) T();
}

// Runs copy assignment, so the target must already hold a live T; raw storage needs Construct
// first.
template <class T>
void Assign(void* to, const void* from)
{
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

template <class T>
void Destroy(void* value)
{
    static_cast<T*>(value)->~T();
}

template <class T>
constexpr Lifetime LifetimeOf()
{
    // Storage aligned for max_align_t therefore suits each type that gets a Lifetime here.
    static_assert(alignof(T) <= alignof(std::max_align_t));
    // Types with nothing to destroy, such as int, carry a null destroy function, so test it before
    // calling.
    if constexpr (std::is_trivially_destructible_v<T>)
        return {sizeof(T), Construct<T>, Assign<T>, nullptr};
    else
        return {sizeof(T), Construct<T>, Assign<T>, Destroy<T>};
}

template <class... Ts>
inline constexpr std::array<const TypeInfo*, sizeof...(Ts)> TypesOf = {TypeOf<Ts>...};

template <class T, class... Arguments>
constexpr TypeInfo MakeInfo(TypeKind kind, const void* operations = nullptr)
{
    return {kind, &typeid(T), LifetimeOf<T>(), TypesOf<Arguments...>, operations};
}

// True for int&, but false for int, const int& and int&&.
template <class T>
inline constexpr bool IsMutable = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

template <class... Args>
inline constexpr std::array<ParameterType, sizeof...(Args)> ParametersOf = {
    ParameterType{TypeOf<Args>, IsMutable<Args>}...};

// TypeOf drops the reference from R, so the flag beside it is what tells int& from int.
template <class R, class... Args>
inline constexpr Signature SignatureOf = {TypeOf<R>, std::is_reference_v<R>, ParametersOf<Args...>};

// Chooses by size and sign, so long becomes Int where it has 4 bytes and Long where it has 8. The
// tests for bool and char16_t must stay first, or the size tests would report them as Byte and
// UShort.
template <class T>
constexpr TypeKind ScalarKind()
{
    constexpr bool isSigned = std::is_signed_v<T>;
    if (std::is_same_v<T, bool>)
        return TypeKind::Bool;
    if (std::is_same_v<T, char16_t>)
        return TypeKind::Char;
    if (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? TypeKind::Float : TypeKind::Double;
    if (sizeof(T) == 1)
        return isSigned ? TypeKind::SByte : TypeKind::Byte;
    if (sizeof(T) == 2)
        return isSigned ? TypeKind::Short : TypeKind::UShort;
    if (sizeof(T) == 4)
        return isSigned ? TypeKind::Int : TypeKind::UInt;
    return isSigned ? TypeKind::Long : TypeKind::ULong;
}

// Fallback for classes and enums without a specialization. It records just the kind and the C++
// type, with no lifetime functions or operations.
template <class T>
struct Describe {
    static_assert(std::is_class_v<T> || std::is_enum_v<T>, "This type cannot cross to script code.");
    static constexpr TypeInfo Info = {TypeKind::Named, &typeid(T)};
};

template <>
struct Describe<void> {
    static constexpr TypeInfo Info = {TypeKind::Void, &typeid(void)};
};

template <class T>
requires std::is_arithmetic_v<T>
struct Describe<T> {
    static constexpr TypeInfo Info = MakeInfo<T>(ScalarKind<T>());
};

// These are in almost every signature, so they are compiled once.
template <>
struct Describe<String> {
    // The definition is constinit, so other static objects can use it during their own
    // initialization.
    static const TypeInfo Info;
};

template <>
struct Describe<std::string> {
    static const TypeInfo Info;
};

template <>
struct Describe<Any> {
    static const TypeInfo Info;
};

// The lifetime functions act on the pointer and not on the object: Construct stores null, and
// there is no destroy function.
template <class T>
struct Describe<T*> {
    static_assert(std::is_class_v<T>, "Only a pointer to a registered class can cross to script code.");
    static constexpr TypeInfo Info = MakeInfo<T*, T>(TypeKind::Pointer);
};

template <class T>
struct Describe<Ref<T>> {
    // Reads and writes the reference as an Object pointer. The downcast on writing is static, so
    // the caller must know that the object is a T.
    static constexpr RefOperations Operations = {
        [](const void* ref) -> Object* { return As<Ref<T>>(ref).Get(); },
        [](void* ref, Object* object) { As<Ref<T>>(ref) = Ref<T>(static_cast<T*>(object)); },
    };
    static constexpr TypeInfo Info = MakeInfo<Ref<T>, T>(TypeKind::Ref, &Operations);
};

template <class T>
struct Describe<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;
    // Both directions use the aliasing constructor, which shares the owner's count but points
    // where it is told. The object pointer may therefore differ from the owner's, as with a base
    // class at an offset.
    static constexpr SharedOperations Operations = {
        [](const void* pointer) {
            const Pointer& typed = As<Pointer>(pointer);
            return std::shared_ptr<void>(typed, const_cast<std::remove_const_t<T>*>(typed.get()));
        },
        [](void* pointer, const std::shared_ptr<void>& owner, void* object) {
            As<Pointer>(pointer) = Pointer(owner, static_cast<T*>(object));
        },
    };
    static constexpr TypeInfo Info = MakeInfo<Pointer, T>(TypeKind::Shared, &Operations);
};

template <class T>
struct Describe<std::optional<T>> {
    using Optional = std::optional<T>;
    // Reading gives null when the optional is empty. The second operation discards the present
    // value, puts a default T in its place and returns its address to be filled.
    static constexpr OptionalOperations Operations = {
        [](const void* optional) -> const void* { return As<Optional>(optional) ? &*As<Optional>(optional) : nullptr; },
        [](void* optional) -> void* { return &As<Optional>(optional).emplace(T()); },
    };
    static constexpr TypeInfo Info = MakeInfo<Optional, T>(TypeKind::Optional, &Operations);
};

template <class T>
struct Describe<std::vector<T>> {
    using Vector = std::vector<T>;
    // Setting the count replaces the whole vector with default items, so old contents are lost and
    // earlier data pointers no longer hold.
    static constexpr VectorOperations Operations = {
        [](const void* vector) { return As<Vector>(vector).size(); },
        [](void* vector, size_t count) { As<Vector>(vector) = Vector(count); },
        []([[maybe_unused]] const void* vector) -> void* {
            // vector<bool> packs its items into bits that have no address, so callers must expect
            // null here.
            if constexpr (std::is_same_v<T, bool>)
                return nullptr;
            else
                return As<Vector>(vector).data();
        },
    };
    static constexpr TypeInfo Info = MakeInfo<Vector, T>(TypeKind::Vector, &Operations);
};

template <class T>
struct Describe<List<T>> {
    // Reading an item assigns it, so the item pointer must refer to a constructed T. The second
    // entry sets the handle itself to null, while the last calls Clear on the list.
    static constexpr ListOperations Operations = {
        [](const void* list) -> const ListBase& { return As<List<T>>(list); },
        [](void* list) { As<List<T>>(list) = nullptr; },
        [](const void* list) { return As<List<T>>(list).Count(); },
        [](const void* list, int index, void* item) { As<T>(item) = As<List<T>>(list).Get(index); },
        [](const void* list, const void* item) { As<List<T>>(list).Add(As<T>(item)); },
        [](const void* list) { As<List<T>>(list).Clear(); },
    };
    static constexpr TypeInfo Info = MakeInfo<List<T>, T>(TypeKind::List, &Operations);
};

// Accepts whatever has a mapped_type, such as std::map or std::unordered_map.
template <class Map>
requires requires
{
    typename Map::mapped_type;
}
struct Describe<Map> {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    // Inserting under a key that exists overwrites its value, and the caller's value is moved
    // from. The visitor gets pointers to the map's own entries.
    static constexpr MapOperations Operations = {
        [](const void* map, void* context, MapOperations::Visitor visit) {
            for (const auto& [key, value] : As<const Map>(map))
                visit(context, &key, &value);
        },
        [](void* map, void* key, void* value) { As<Map>(map)[As<K>(key)] = std::move(As<V>(value)); },
    };
    static constexpr TypeInfo Info = MakeInfo<Map, K, V>(TypeKind::Map, &Operations);
};

template <class K, class V>
struct Describe<ILRDictionary<K, V>> {
    using Handle = ILRDictionary<K, V>;
    // The insert slot is null, so test it before use; the handle operations after it are what a
    // plain map leaves unset.
    static constexpr MapOperations Operations = {
        [](const void* dictionary, void* context, MapOperations::Visitor visit) {
            for (const auto& [key, value] : As<Handle>(dictionary).Entries())
                visit(context, &key, &value);
        },
        nullptr,
        [](const void* dictionary) -> const DictionaryBase& { return As<Handle>(dictionary); },
        [](void* dictionary) { As<Handle>(dictionary) = nullptr; },
        [](const void* dictionary) { As<Handle>(dictionary).Clear(); },
    };
    static constexpr TypeInfo Info = MakeInfo<Handle, K, V>(TypeKind::Dictionary, &Operations);
};

template <class Tuple, class... Ts>
struct DescribeTuple {
    static_assert(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 7, "A tuple crosses with two to seven items.");
    // Unpacks the tuple into references and returns the address of one. For a pair, index 0 gives
    // first and 1 gives second; the index must be below the item count.
    static constexpr TupleOperations Operations = {[](const void* tuple, size_t index) {
        return std::apply(
            [&](Ts&... items) { return std::array<void*, sizeof...(Ts)>{&items...}[index]; }, As<Tuple>(tuple));
    }};
    static constexpr TypeInfo Info = MakeInfo<Tuple, Ts...>(TypeKind::Tuple, &Operations);
};

template <class... Ts>
struct Describe<std::tuple<Ts...>> : DescribeTuple<std::tuple<Ts...>, Ts...> {
};

template <class A, class B>
struct Describe<std::pair<A, B>> : DescribeTuple<std::pair<A, B>, A, B> {
};

bool SameScriptFunction(const ScriptTarget& left, const DelegateTarget& right);

// Joins a typed delegate function, which native code invokes, to the ScriptTarget that holds the
// script function and takes part in comparisons.
template <class R, class... Args>
class ScriptCallback final : public DelegateFunction<R, Args...>, public ScriptTarget {
public:
    R Invoke(DelegateArgument<Args>... args) override
    {
        // Passes the address of each argument in order. The closing null keeps the array from
        // having zero length when there are no arguments.
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(&args))..., nullptr};
        if constexpr (std::is_void_v<R>) {
            Function->Invoke(arguments, nullptr);
        } else {
            // The script function gets the address of a finished R, so R must be default
            // constructible.
            R result{};
            Function->Invoke(arguments, &result);
            return result;
        }
    }

    bool Equals(const DelegateTarget& other) const override { return SameScriptFunction(*this, other); }

    static std::shared_ptr<DelegateTarget> Make(std::unique_ptr<ScriptFunction> function)
    {
        auto* callback = new ScriptCallback();
        callback->Function = std::move(function);
        return std::shared_ptr<DelegateTarget>(static_cast<DelegateTarget*>(callback));
    }
};

template <class R, class... Args, class Name>
struct Describe<Delegate<R(Args...), Name>> {
    // For StringView the held type is String, so the comparison fails; for const String& both
    // sides are String.
    static_assert((std::is_same_v<Held<Args>, std::remove_cvref_t<Args>> && ...),
        "A delegate that crosses to script code cannot take a view.");
    using Type = Delegate<R(Args...), Name>;
    using Function = typename Type::Function;

    template <size_t... I>
    static constexpr auto MakeInvoke(std::index_sequence<I...>)
    {
        // Pairs each argument type with its slot: for void(int, String), slot 0 is read as int and
        // slot 1 as String. The result is constructed in place, so its storage must be raw and the
        // caller must destroy it. The target must have this exact signature, as the cast is
        // static.
        return [](DelegateTarget& target, [[maybe_unused]] void* const* arguments, [[maybe_unused]] void* result) {
            if constexpr (std::is_void_v<R>)
                static_cast<Function&>(target).Invoke(As<Held<Args>>(arguments[I])...);
            else
                new (result) R(static_cast<Function&>(target).Invoke(As<Held<Args>>(arguments[I])...));
        };
    }

    // When a target is added, the dynamic cast yields null for another signature, and the returned
    // bool lets the caller notice.
    static constexpr DelegateOperations Operations = {
        &SignatureOf<R, Args...>,
        [](const void* delegate) -> const DelegateBase& { return As<Type>(delegate); },
        [](void* delegate, const std::shared_ptr<DelegateTarget>& target) {
            const Type added(std::dynamic_pointer_cast<Function>(target));
            As<Type>(delegate) += added;
            return static_cast<bool>(added);
        },
        ScriptCallback<R, Args...>::Make,
        MakeInvoke(std::index_sequence_for<Args...>()),
    };
    static constexpr TypeInfo Info = MakeInfo<Type>(TypeKind::Delegate, &Operations);
};

} // namespace Detail
} // namespace Zeph::Engine
