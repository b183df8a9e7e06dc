#pragma once

#include "engine/object/Routine.h"
#include "engine/object/SceneObject.h"

namespace Zeph::Engine {

/// A behaviour attached to a scene object. Main thread.
///
/// Its constructor does not know the scene object yet: set up in Awake. An exception in a handler goes to the log.
class Component : public Object {
public:
    /// The scene object's.
    const String& Name() const override;
    void SetName(String name) override;

    const Ref<SceneObject>& GetSceneObject() const { return _owner; }
    Ref<Transform> GetTransform() const;
    /// Null when the transform is a plain one.
    Ref<RectTransform> GetRectTransform() const;

    bool Enabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from OnEnable until OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    template <class T>
    Ref<T> GetComponent() const
    {
        return _owner->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It ends when this is destroyed or its scene object is deactivated, but
    /// not when this is disabled. On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the scene object is first active, even if this is disabled. OnDestroy is called only after it.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first Update.
    virtual void Start() {}

    /// The versions here take the component out of their pass, so that it costs nothing. An override must not call
    /// them.
    virtual void Update();
    virtual void LateUpdate();

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    /// The size of its rectangle has changed, by itself or through a parent's.
    virtual void OnRectSizeChanged() {}
    /// It or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    /// A child has been added, removed, moved in the order, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// Whether adding it turns the scene object's transform into a rectangle transform.
    virtual bool NeedsRectTransform() const { return false; }

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;
    friend class RectTransform;

    /// Brings the component into the state that its flags and its scene object call for.
    void Synchronize();
    void TearDown() override;
    void SayFarewell();

    Ref<SceneObject> _owner;
    std::vector<RoutineHandle> _routines;
    /// Where it stands in the two per-frame passes; negative when it is not in one.
    int _places[2] = {-1, -1};
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
};

template <class T, class Visit>
void SceneObject::ForEachEnabled(Visit&& visit) const
{
    ForEachComponent<T>([&](T& found, const Component& component) {
        if (component.IsActiveAndEnabled())
            visit(found);
    });
}

template <class T, class Visit>
void SceneObject::ForEachComponent(Visit&& visit) const
{
    // By index: a visit may add components, and one that it destroys leaves a gap.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        if (T* found = dynamic_cast<T*>(_components[i]))
            visit(*found, *_components[i]);
    }
}

template <class T>
T* SceneObject::FindComponent() const
{
    for (Component* component : _components) {
        if (T* found = dynamic_cast<T*>(component))
            return found;
    }
    return nullptr;
}

} // namespace Zeph::Engine
