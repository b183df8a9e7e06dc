#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace Zeph {

/// What a delegate calls. A target never changes once it is made.
class DelegateTarget {
public:
    virtual ~DelegateTarget() = default;

    /// Whether removing `other` from a delegate removes this target.
    virtual bool Equals(const DelegateTarget& other) const { return this == &other; }

    /// The targets that this one combines, in calling order; empty for a single function.
    virtual std::span<const std::shared_ptr<DelegateTarget>> Members() const { return {}; }
};

/// The part of a delegate that does not depend on its signature.
class DelegateBase {
public:
    explicit operator bool() const { return _target != nullptr; }
    bool operator==(std::nullptr_t) const { return _target == nullptr; }
    bool operator==(const DelegateBase& other) const;

    const std::shared_ptr<DelegateTarget>& Target() const { return _target; }

protected:
    void Combine(const DelegateBase& other);
    void Remove(const DelegateBase& other);
    [[noreturn]] static void ThrowNull();

    std::shared_ptr<DelegateTarget> _target;
};

/// How a delegate hands on an argument: scalars and references as they are, the rest without a copy.
template <class T>
using DelegateArgument = std::conditional_t<std::is_scalar_v<T> || std::is_reference_v<T>, T, const T&>;

/// A single function of a given signature.
template <class R, class... Args>
class DelegateFunction : public DelegateTarget {
public:
    virtual R Invoke(DelegateArgument<Args>... args) = 0;
};

/// A nullable list of functions that are called in order; the last one gives the result.
///
/// A delegate is a value: `+=` and `-=` change this variable only, and a call in progress finishes with the
/// functions it started with. To remove a lambda later, keep it in a delegate and add and remove that. Calling a null
/// delegate throws a null-reference error. Any thread may use one, but a variable that two threads share needs a lock.
///
/// `Name` only tells apart delegate types that script code knows under a name of their own:
/// `using TweenCallback = Delegate<void(), struct TweenCallbackName>`.
template <class Signature, class Name = void>
class Delegate;

template <class R, class... Args, class Name>
class Delegate<R(Args...), Name> : public DelegateBase {
public:
    using Function = DelegateFunction<R, Args...>;

    Delegate() = default;
    Delegate(std::nullptr_t) {}
    explicit Delegate(std::shared_ptr<Function> function) { _target = std::move(function); }

    template <class OtherName>
    Delegate(const Delegate<R(Args...), OtherName>& other) : DelegateBase(other)
    {
    }

    template <class F>
    requires(!std::is_base_of_v<DelegateBase, F> && std::is_invocable_r_v<R, F&, DelegateArgument<Args>...>)
        Delegate(F callable)
    {
        _target = std::shared_ptr<DelegateTarget>(static_cast<DelegateTarget*>(new Callable<F>(std::move(callable))));
    }

    R operator()(DelegateArgument<Args>... args) const
    {
        // The copy keeps the functions alive when one of them reassigns or destroys this delegate.
        const std::shared_ptr<DelegateTarget> target = _target;
        if (!target)
            ThrowNull();
        const auto members = target->Members();
        if (members.empty())
            return static_cast<Function&>(*target).Invoke(args...);
        for (const auto& member : members.first(members.size() - 1))
            static_cast<Function&>(*member).Invoke(args...);
        return static_cast<Function&>(*members.back()).Invoke(args...);
    }

    Delegate& operator+=(const Delegate& other)
    {
        Combine(other);
        return *this;
    }

    /// Removes the last occurrence of `other`, if there is one.
    Delegate& operator-=(const Delegate& other)
    {
        Remove(other);
        return *this;
    }

private:
    template <class F>
    class Callable final : public Function {
    public:
        explicit Callable(F callable) : _callable(std::move(callable)) {}

        R Invoke(DelegateArgument<Args>... args) override { return static_cast<R>(_callable(args...)); }

        bool Equals(const DelegateTarget& other) const override
        {
            if constexpr (std::is_pointer_v<F>) {
                const auto* callable = dynamic_cast<const Callable*>(&other);
                return callable && callable->_callable == _callable;
            }
            return this == &other;
        }

    private:
        F _callable;
    };
};

template <class... Args>
using Action = Delegate<void(Args...)>;

/// The result comes first, unlike in C#.
template <class R, class... Args>
using Func = Delegate<R(Args...)>;

} // namespace Zeph
