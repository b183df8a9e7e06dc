/*
 * Turns functions, member functions, captureless lambdas, fields and variables into `Callable`s
 * that are called through untyped pointers. `Callables::From` and `Accessor` choose a thunk for
 * the signature, and `Bind` stores the bytes of the C++ pointer beside it. On a call the thunk
 * reads those bytes back with `TargetOf`, casts the arguments to their types and writes any result
 * to the caller's storage. Thunk and stored pointer must agree on the pointer's type, since
 * nothing checks it at run time.
 */
#pragma once

#include "engine/reflect/Callable.h"
#include "engine/reflect/TypeOf.h"

#include <cstring>

namespace Zeph::Engine {
namespace Detail {

// A parameter taken by value receives an lvalue, so the caller's argument is copied, not moved
// from. Only an rvalue reference parameter can move out of it.
template <class A>
using Passed = std::conditional_t<std::is_rvalue_reference_v<A>, Held<A>&&, Held<A>&>;

template <class A>
Passed<A> Pass(void* argument)
{
    return static_cast<Passed<A>>(*static_cast<Held<A>*>(argument));
}

template <class F>
F TargetOf(const Callable& callable)
{
    F target;
    std::memcpy(&target, callable.Target, sizeof(F));
    return target;
}

template <class F>
Callable Bind(Callable::Thunk thunk, const Signature& type, F target)
{
    // In the Itanium C++ ABI a member function pointer takes two words, which just fills `Target`.
    static_assert(sizeof(F) <= sizeof(Callable::Target));
    Callable callable = {thunk, &type};
    // Copies bytes because a member pointer cannot be cast to `void*`.
    std::memcpy(callable.Target, &target, sizeof(F));
    return callable;
}

/// One thunk serves every function of a signature. R is void when the result is to be dropped.
template <class F, class Indexes, class R, class... Args>
struct FunctionThunk;

// The indexes pair each parameter type with its slot: for `(int, float)` the call passes
// `Pass<int>(arguments[0])` and `Pass<float>(arguments[1])`.
template <class F, size_t... I, class R, class... Args>
struct FunctionThunk<F, std::index_sequence<I...>, R, Args...> {
    static void Call(const Callable& self, [[maybe_unused]] void* const* arguments, [[maybe_unused]] void* result)
    {
        const F function = TargetOf<F>(self);
        // A void result leaves `result` untouched and a reference is stored as an address. A value
        // is constructed in place, so `result` must be raw, suitably aligned storage, and the
        // caller has to destroy what it receives.
        if constexpr (std::is_void_v<R>)
            static_cast<void>(function(Pass<Args>(arguments[I])...));
        else if constexpr (std::is_reference_v<R>)
            *static_cast<const void**>(result) = &function(Pass<Args>(arguments[I])...);
        else
            new (result) Held<R>(function(Pass<Args>(arguments[I])...));
    }
};

template <class F, class Indexes, class R, class Self, class... Args>
struct MethodThunk;

template <class F, size_t... I, class R, class Self, class... Args>
struct MethodThunk<F, std::index_sequence<I...>, R, Self, Args...> {
    static void Call(const Callable& self, void* const* arguments, [[maybe_unused]] void* result)
    {
        const F method = TargetOf<F>(self);
        // Slot 0 holds the object, which is why the parameters are read from `I + 1`.
        Self& object = *static_cast<Self*>(arguments[0]);
        if constexpr (std::is_void_v<R>)
            static_cast<void>((object.*method)(Pass<Args>(arguments[I + 1])...));
        else if constexpr (std::is_reference_v<R>)
            *static_cast<const void**>(result) = &(object.*method)(Pass<Args>(arguments[I + 1])...);
        else
            new (result) Held<R>((object.*method)(Pass<Args>(arguments[I + 1])...));
    }
};

/// Makes callables for the members of T; with `DropResult`, ones that return nothing.
template <class T, bool DropResult = false>
struct Callables {
    // A setter that returns something, such as a reference for chaining, is still called, but its
    // signature says void and nothing is written to `result`.
    template <class R>
    using Result = std::conditional_t<DropResult, void, R>;

    // Gives an empty callable, which is how a property goes without a getter or setter.
    static Callable From(std::nullptr_t) { return {}; }

    template <class R, class... Args>
    static Callable From(R (*function)(Args...))
    {
        using Thunk = FunctionThunk<decltype(function), std::index_sequence_for<Args...>, Result<R>, Args...>;
        return Bind(Thunk::Call, SignatureOf<Result<R>, Args...>, function);
    }

    template <class R, class C, class... Args>
    static Callable From(R (C::*method)(Args...))
    {
        // Uses T, not the declaring class C, so an inherited method is described as taking a T and
        // `arguments[0]` must point at a T.
        return FromMethod<Result<R>, T, Args...>(method);
    }

    template <class R, class C, class... Args>
    static Callable From(R (C::*method)(Args...) const)
    {
        return FromMethod<Result<R>, const T, Args...>(method);
    }

    template <class Lambda>
    requires std::is_class_v<Lambda>
    static Callable From(Lambda lambda)
    {
        static_assert(std::is_empty_v<Lambda>, "A bound lambda cannot capture.");
        // The unary plus converts the lambda to a function pointer, so the overload for functions
        // takes over and the lambda object need not be kept.
        return From(+lambda);
    }

private:
    template <class R, class Self, class... Args, class F>
    static Callable FromMethod(F method)
    {
        using Thunk = MethodThunk<F, std::index_sequence_for<Args...>, R, Self, Args...>;
        return Bind(Thunk::Call, SignatureOf<R, Self&, Args...>, method);
    }
};

enum class Access { Get, Set, Add, Remove };

template <Access Kind, class V>
void Apply(V& variable, [[maybe_unused]] void* const* value, [[maybe_unused]] void* result)
{
    // Get hands out the variable's own address without a copy, so the result is valid only while
    // the variable lives.
    if constexpr (Kind == Access::Get)
        *static_cast<const void**>(result) = &variable;
    else if constexpr (Kind == Access::Set)
        variable = *static_cast<V*>(*value);
    else if constexpr (Kind == Access::Add)
        variable += *static_cast<V*>(*value);
    else
        variable -= *static_cast<V*>(*value);
}

template <Access Kind, class T, class V, class C>
Callable Accessor(V C::*field)
{
    // The lambda captures nothing, so it converts to a plain thunk; the field pointer travels in
    // `Target`.
    const Callable::Thunk thunk = [](const Callable& self, void* const* arguments, void* result) {
        // Skips the object, so that `Apply` finds the value in its first slot.
        Apply<Kind>(static_cast<T*>(arguments[0])->*TargetOf<V C::*>(self), arguments + 1, result);
    };
    if constexpr (Kind == Access::Get)
        return Bind(thunk, SignatureOf<V&, const T&>, field);
    else
        return Bind(thunk, SignatureOf<void, T&, const V&>, field);
}

template <Access Kind, class V>
Callable Accessor(V* variable)
{
    const Callable::Thunk thunk = [](const Callable& self, void* const* arguments, void* result) {
        // There is no object here, so the value is already in slot 0.
        Apply<Kind>(*TargetOf<V*>(self), arguments, result);
    };
    if constexpr (Kind == Access::Get)
        return Bind(thunk, SignatureOf<V&>, variable);
    else
        return Bind(thunk, SignatureOf<void, const V&>, variable);
}

// Fixing the parameter types lets the compiler deduce the rest: of `Move(int)` and `Move(int,
// float)`, only the second fits `OverloadPicker<int, float>`. Two methods that differ only in
// const stay ambiguous.
template <class... Args>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(Args...)) const
    {
        return function;
    }

    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...)) const
    {
        return method;
    }

    template <class R, class C>
    constexpr auto operator()(R (C::*method)(Args...) const) const
    {
        return method;
    }
};

} // namespace Detail

/// A function or a lambda without captures as a callable.
template <class F>
Callable MakeCallable(F function)
{
    // The void stands for no class; the overloads for functions and lambdas do not use T.
    return Detail::Callables<void>::From(function);
}

/// Picks one of several overloads by its parameters: `Overload<int, float>(&Shape::Move)`.
template <class... Args>
inline constexpr Detail::OverloadPicker<Args...> Overload;

} // namespace Zeph::Engine
