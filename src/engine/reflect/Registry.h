#pragma once

#include "base/StringMap.h"
#include "engine/reflect/ClassBuilder.h"

#include <deque>
#include <unordered_map>

namespace Zeph::Engine {

class Component;

/// What every class declares about itself. Templates are read through it, messages by name are sent through it, and
/// the call interface for script code is generated from it. docs/bindings.md shows how to declare things.
///
/// It is filled on the main thread at start-up; from then on any thread may read it. A name is the one that script
/// code uses, with its namespace and enclosing class. A base class is registered before those derived from it.
class Registry {
public:
    using Bindings = void (*)(Registry&);

    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// The registry of the process, which the engine consults.
    static Registry& Global();

    /// Runs `bindings` unless it has run for this registry.
    void Include(Bindings bindings);

    template <class T, class Base = Engine::Component>
    ClassBuilder<T> Component(const char* name)
    {
        return Object<T, Base>(name);
    }

    /// An engine object that is no component, such as an asset. `Base` is void for the root class alone.
    template <class T, class Base = Engine::Object>
    ClassBuilder<T> Object(const char* name)
    {
        ClassInfo& info = Add(name, ClassKind::Object, &typeid(T));
        info.FromObject = [](Engine::Object* object) -> void* { return static_cast<T*>(object); };
        info.ToObject = [](void* instance) -> Engine::Object* { return static_cast<T*>(instance); };
        if constexpr (requires { new T(); })
            info.New = []() -> Engine::Object* { return new T(); };
        return Derive<T, Base>(info);
    }

    /// A class that native and script code share through `std::shared_ptr`.
    template <class T, class Base = void>
    ClassBuilder<T> Class(const char* name)
    {
        return Derive<T, Base>(Add(name, ClassKind::Shared, &typeid(T)));
    }

    /// An abstract class that script code calls and native classes implement.
    template <class T>
    ClassBuilder<T> Interface(const char* name)
    {
        return Derive<T, void>(Add(name, ClassKind::Interface, &typeid(T)));
    }

    /// A plain value. Script code sees a class with its bound fields, which are copied at each crossing.
    template <class T>
    ClassBuilder<T> Record(const char* name)
    {
        return Value<T>(name, ClassKind::Record).Factory([] { return T(); }).AnyThread();
    }

    /// As Record, but script code sees a struct.
    template <class T>
    ClassBuilder<T> Struct(const char* name)
    {
        return Value<T>(name, ClassKind::Struct);
    }

    /// A value whose struct is written by hand in C#, with the same layout.
    template <class T>
    ClassBuilder<T> Mirror(const char* name)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        return Value<T>(name, ClassKind::Mirror);
    }

    /// An interface of C# that script classes implement. An adaptor of the script host presents them as a T.
    template <class T>
    void Adapted(const char* name)
    {
        Add(name, ClassKind::Adapted, &typeid(T));
    }

    template <class E>
    EnumBuilder<E> Enum(const char* name)
    {
        ClassInfo& info = Add(name, ClassKind::Enum, &typeid(E));
        info.Underlying = TypeOf<std::underlying_type_t<E>>;
        info.Values = info.Underlying->Values;
        return EnumBuilder<E>(info);
    }

    /// Gives a delegate type a name of its own in place of `Action` or `Func`.
    template <class D>
    void DelegateType(const char* name, ParameterNames parameters = {})
    {
        AddDelegate(name, *TypeOf<D>, parameters);
    }

    /// Opens a static class, or reopens one that another folder has begun.
    StaticBuilder Static(const char* name);

    /// Reopens a registered class to add members.
    template <class T>
    ClassBuilder<T> Extend()
    {
        return {*this, const_cast<ClassInfo&>(Get(typeid(T)))};
    }

    /// By full name, or else by the last part of it. Null when there is none.
    const ClassInfo* Find(StringArg name) const;
    const ClassInfo* Find(std::type_index type) const;

    /// Throws an invalid-operation error for a type that is not registered.
    const ClassInfo& Get(std::type_index type) const;

    template <class T>
    const ClassInfo& Get() const
    {
        return Get(typeid(T));
    }

    /// How to make values of a type, named or not.
    const Lifetime& LifetimeOf(const TypeInfo& type) const
    {
        return type.Kind == TypeKind::Named ? Get(*type.Id).Values : type.Values;
    }

    /// The most derived registered class of an engine object.
    const ClassInfo& ClassOf(const Engine::Object& object) const;

    /// In the order of registration.
    const std::deque<ClassInfo>& Classes() const { return _classes; }

private:
    friend class Detail::BuilderBase;

    ClassInfo& Add(const char* name, ClassKind kind, const std::type_info* type);
    void AddDelegate(const char* name, const TypeInfo& type, ParameterNames parameters);
    ClassInfo* FindMutable(std::type_index type) const;

    template <class T, class Base>
    ClassBuilder<T> Derive(ClassInfo& info)
    {
        if constexpr (std::is_polymorphic_v<T>)
            info.DynamicType = [](const void* instance) -> const auto&
            {
                return typeid(*static_cast<const T*>(instance));
            };
        if constexpr (requires(T & instance) { instance.weak_from_this(); })
            info.FindOwner = [](void* instance) -> std::shared_ptr<const void> {
                return static_cast<T*>(instance)->weak_from_this().lock();
            };
        ClassBuilder<T> builder(*this, info);
        if constexpr (!std::is_void_v<Base>)
            builder.template Implements<Base>();
        return builder;
    }

    template <class T>
    ClassBuilder<T> Value(const char* name, ClassKind kind)
    {
        ClassInfo& info = Add(name, kind, &typeid(T));
        info.Values = Detail::LifetimeOf<T>();
        return {*this, info};
    }

    std::deque<ClassInfo> _classes;
    StringMap<ClassInfo*> _byFullName;
    StringMap<ClassInfo*> _byName;
    std::unordered_map<std::type_index, ClassInfo*> _byType;
    std::vector<Bindings> _included;
};

} // namespace Zeph::Engine
