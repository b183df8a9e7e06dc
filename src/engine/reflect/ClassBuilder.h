#pragma once

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/MakeCallable.h"

#include <initializer_list>

namespace Zeph::Engine {

class Registry;

/// One text for each parameter after the object, as C# declares it less its type: "x", "out y", "this node",
/// "params items", "deep = true".
using ParameterNames = std::initializer_list<const char*>;

namespace Detail {

/// What the builders do that depends on no type. Misuse throws an invalid-operation error that names the member.
class BuilderBase {
public:
    BuilderBase(Registry& registry, ClassInfo& info) : _registry(registry), _info(info) {}

protected:
    enum Scope { Instance, Static };

    void Add(MemberKind kind, Scope scope, const char* name, const Callable& first, const Callable& second,
        ParameterNames parameters = {});
    void AddParent(const std::type_info& parent, ClassInfo::Parent link);
    void AddSaved(const char* name, const Callable& getter, const Callable& setter);
    Member& Last();

    template <class V>
    void AddVariable(const char* name, V* variable)
    {
        if constexpr (std::is_const_v<V>)
            Add(MemberKind::Field, Static, name, Accessor<Access::Get>(variable), {});
        else
            Add(MemberKind::Field, Static, name, Accessor<Access::Get>(variable), Accessor<Access::Set>(variable));
    }

    Registry& _registry;
    ClassInfo& _info;
};

/// The calls that qualify the member declared just before them.
template <class Builder>
class Qualifiers : public BuilderBase {
public:
    using BuilderBase::BuilderBase;

    /// Lets script code use the member off the main thread.
    Builder& AnyThread()
    {
        Last().AnyThread = true;
        return static_cast<Builder&>(*this);
    }

    /// Hides the member from games: only the hand-written C# sees it.
    Builder& Internal()
    {
        Last().IsInternal = true;
        return static_cast<Builder&>(*this);
    }

    /// Turns the method's `const ClassInfo&` parameter into the type argument T, and the engine objects that it
    /// gives back into T.
    Builder& Generic()
    {
        Last().IsGeneric = true;
        return static_cast<Builder&>(*this);
    }

    /// Lets script code use every member of this class off the main thread.
    Builder& AllAnyThread()
    {
        _info.AnyThread = true;
        return static_cast<Builder&>(*this);
    }
};

} // namespace Detail

/// Declares the members of a static class. docs/bindings.md shows every form.
class StaticBuilder : public Detail::Qualifiers<StaticBuilder> {
public:
    using Qualifiers::Qualifiers;

    template <class F>
    StaticBuilder& Method(const char* name, F function, ParameterNames parameters = {})
    {
        Add(MemberKind::Method, Static, name, Calls::From(function), {}, parameters);
        return *this;
    }

    /// Either function may be `nullptr`.
    template <class Get, class Set = std::nullptr_t>
    StaticBuilder& Property(const char* name, Get getter, Set setter = nullptr)
    {
        Add(MemberKind::Property, Static, name, Calls::From(getter), Detail::Callables<void, true>::From(setter));
        return *this;
    }

    /// Read-only when the variable is const.
    template <class V>
    StaticBuilder& Field(const char* name, V* variable)
    {
        AddVariable(name, variable);
        return *this;
    }

    template <class D>
    StaticBuilder& Event(const char* name, D* delegate)
    {
        using namespace Detail;
        Add(MemberKind::Event, Static, name, Accessor<Access::Add>(delegate), Accessor<Access::Remove>(delegate));
        return *this;
    }

private:
    using Calls = Detail::Callables<void>;
};

/// Declares the members of the class T. docs/bindings.md shows every form.
///
/// An instance member is a member function, or a function or lambda whose first parameter is the object.
template <class T>
class ClassBuilder : public Detail::Qualifiers<ClassBuilder<T>> {
    using Base = Detail::Qualifiers<ClassBuilder<T>>;
    using Base::Add;
    using Base::Instance;
    using Base::Static;
    using Access = Detail::Access;
    using Calls = Detail::Callables<T>;
    using Setters = Detail::Callables<T, true>;

public:
    using Base::Base;

    template <class Parent>
    ClassBuilder& Implements()
    {
        ClassInfo::Parent link;
        link.Upcast = [](void* derived) -> void* { return static_cast<Parent*>(static_cast<T*>(derived)); };
        if constexpr (std::is_polymorphic_v<Parent>)
            link.Downcast = [](void* parent) -> void* { return dynamic_cast<T*>(static_cast<Parent*>(parent)); };
        this->AddParent(typeid(Parent), link);
        return *this;
    }

    /// The constructor of a shared class with these parameters.
    template <class... Args>
    ClassBuilder& Constructor(ParameterNames parameters = {})
    {
        return Factory([](Args... args) { return std::shared_ptr<T>(new T(std::forward<Args>(args)...)); }, parameters);
    }

    /// A function that script code calls as a constructor. It returns a `Ref`, a `std::shared_ptr` or the value.
    template <class F>
    ClassBuilder& Factory(F function, ParameterNames parameters = {})
    {
        Add(MemberKind::Constructor, Static, ".ctor", Calls::From(function), {}, parameters);
        return *this;
    }

    template <class F>
    ClassBuilder& Method(const char* name, F method, ParameterNames parameters = {})
    {
        Add(MemberKind::Method, Instance, name, Calls::From(method), {}, parameters);
        return *this;
    }

    /// Either function may be `nullptr`.
    template <class Get, class Set = std::nullptr_t>
    ClassBuilder& Property(const char* name, Get getter, Set setter = nullptr)
    {
        Add(MemberKind::Property, Instance, name, Calls::From(getter), Setters::From(setter));
        return *this;
    }

    template <class V, class C>
    ClassBuilder& Field(const char* name, V C::*field)
    {
        Add(MemberKind::Field, Instance, name, Detail::Accessor<Access::Get, T>(field),
            Detail::Accessor<Access::Set, T>(field));
        return *this;
    }

    template <class V, class C>
    ClassBuilder& ReadOnlyField(const char* name, V C::*field)
    {
        Add(MemberKind::Field, Instance, name, Detail::Accessor<Access::Get, T>(field), {});
        return *this;
    }

    template <class Get, class Set>
    ClassBuilder& Indexer(Get getter, Set setter, ParameterNames parameters)
    {
        Add(MemberKind::Indexer, Instance, "Item", Calls::From(getter), Setters::From(setter), parameters);
        return *this;
    }

    /// A delegate field that script code may only add to and remove from.
    template <class D, class C>
    ClassBuilder& Event(const char* name, D C::*field)
    {
        Add(MemberKind::Event, Instance, name, Detail::Accessor<Access::Add, T>(field),
            Detail::Accessor<Access::Remove, T>(field));
        return *this;
    }

    /// A method of at most one parameter that messages by name reach and script code does not.
    template <class F>
    ClassBuilder& Message(const char* name, F method)
    {
        Add(MemberKind::Message, Instance, name, Setters::From(method), {});
        return *this;
    }

    template <class F>
    ClassBuilder& StaticMethod(const char* name, F function, ParameterNames parameters = {})
    {
        Statics().Method(name, function, parameters);
        return *this;
    }

    template <class Get, class Set = std::nullptr_t>
    ClassBuilder& StaticProperty(const char* name, Get getter, Set setter = nullptr)
    {
        Statics().Property(name, getter, setter);
        return *this;
    }

    template <class V>
    ClassBuilder& StaticField(const char* name, V* variable)
    {
        Statics().Field(name, variable);
        return *this;
    }

    template <class D>
    ClassBuilder& StaticEvent(const char* name, D* delegate)
    {
        Statics().Event(name, delegate);
        return *this;
    }

    /// A value that templates set and copies keep. Script code does not see it.
    template <class V, class C>
    requires(!std::is_function_v<V>) ClassBuilder& Saved(const char* name, V C::*field)
    {
        this->AddSaved(name, Detail::Accessor<Access::Get, T>(field), Detail::Accessor<Access::Set, T>(field));
        return *this;
    }

    template <class Get, class Set>
    ClassBuilder& Saved(const char* name, Get getter, Set setter)
    {
        this->AddSaved(name, Calls::From(getter), Setters::From(setter));
        return *this;
    }

    template <class V, class C>
    ClassBuilder& SavedAndBound(const char* name, V C::*field)
    {
        return Saved(name, field).Field(name, field);
    }

    template <class Get, class Set>
    ClassBuilder& SavedAndBound(const char* name, Get getter, Set setter)
    {
        return Saved(name, getter, setter).Property(name, getter, setter);
    }

private:
    StaticBuilder Statics() { return {this->_registry, this->_info}; }
};

/// Declares the enumerators of E.
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(ClassInfo& info) : _info(info) {}

    EnumBuilder& Value(const char* name, E value)
    {
        _info.AddEnumerator(name, static_cast<int64_t>(value));
        return *this;
    }

    /// The values are bits that may be combined.
    EnumBuilder& Flags()
    {
        _info.IsFlags = true;
        return *this;
    }

private:
    ClassInfo& _info;
};

} // namespace Zeph::Engine
