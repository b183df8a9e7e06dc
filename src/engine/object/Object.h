#pragma once

#include "base/String.h"
#include "engine/object/Ref.h"

namespace Zeph::Engine {

/// The base of everything that the engine manages. Main thread.
///
/// Destroying an object makes every Ref to it test false. Its destructor runs only at the end of the frame, so a
/// member function may go on after its own object has been destroyed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const String& Name() const { return _name; }
    virtual void SetName(String name) { _name = std::move(name); }

    /// Unique in the process.
    int GetInstanceID() const { return _id; }
    bool IsDestroyed() const { return _handle->Target == nullptr; }

    ObjectHandle* GetHandle() const { return _handle; }

    /// Makes a new object one that is destroyed at the end of a frame in which nothing refers to it.
    static Ref<Object> Collectable(Object* object);

    /// Destroys what is due, and runs the destructors. The frame calls it.
    static void FinishDestruction();

protected:
    /// Called once, while references to the object still work.
    virtual void OnDestroy() {}

    /// Whether its destruction has begun.
    bool IsDying() const { return _isDying; }

private:
    friend class Component;
    friend class SceneObject;
    friend void DestroyImmediate(const Ref<Object>& object);

    virtual void TearDown();
    /// Makes the references fail and queues the destructor.
    void Expire();

    ObjectHandle* _handle;
    String _name;
    int _id;
    bool _isDying = false;
};

/// A new asset. It lasts until it is destroyed or nothing refers to it.
template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    const Ref<Object> held = Object::Collectable(object);
    return object;
}

/// Destroys the object at the end of this frame, or of the first one after `delay` scaled seconds. Null is ignored.
void Destroy(const Ref<Object>& object, float delay = 0);
void DestroyImmediate(const Ref<Object>& object);

} // namespace Zeph::Engine
