#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace Zeph::Engine {

class Object;

/// What all references to one object point at. It outlives the object.
struct ObjectHandle {
    /// Null once the object is destroyed.
    Object* Target;
    /// The references, and one more for the object itself.
    int Count = 1;
    /// Whether the object ends when nothing refers to it.
    bool IsCollectable = false;
};

/// The part of a reference that does not depend on its type.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : RefBase(other._handle) {}
    RefBase(RefBase&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

    ~RefBase()
    {
        if (_handle && --_handle->Count <= 1)
            Released(_handle);
    }

    RefBase& operator=(RefBase other) noexcept
    {
        std::swap(_handle, other._handle);
        return *this;
    }

    explicit operator bool() const { return Target() != nullptr; }
    /// True for a destroyed object too.
    bool operator==(std::nullptr_t) const { return !Target(); }
    /// By identity, which a destroyed object keeps.
    bool operator==(const RefBase& other) const { return _handle == other._handle; }

    const ObjectHandle* Handle() const { return _handle; }

protected:
    explicit RefBase(ObjectHandle* handle) : _handle(handle)
    {
        if (_handle)
            ++_handle->Count;
    }

    Object* Target() const { return _handle ? _handle->Target : nullptr; }
    [[noreturn]] void ThrowUnusable() const;

private:
    friend class Object;

    static void Released(ObjectHandle* handle);

    ObjectHandle* _handle = nullptr;
};

/// A reference to an engine object. Once the object is destroyed it tests false, and using it throws a null-reference
/// error; it never dangles. T may be incomplete where a reference is only stored or copied. Main thread.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object ? object->GetHandle() : nullptr) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    /// Null when there is no live object. The pointer is valid until the end of the frame.
    T* Get() const { return static_cast<T*>(Target()); }

    T& operator*() const
    {
        if (!Target())
            ThrowUnusable();
        return *Get();
    }

    T* operator->() const { return &**this; }

    /// The object if it is a U, otherwise null.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }
};

} // namespace Zeph::Engine

template <class T>
struct std::hash<Zeph::Engine::Ref<T>> {
    size_t operator()(const Zeph::Engine::RefBase& ref) const { return std::hash<const void*>()(ref.Handle()); }
};
