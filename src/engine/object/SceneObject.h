#pragma once

#include "base/Any.h"
#include "engine/object/Object.h"

namespace Zeph::Engine {

class Component;
class RectTransform;
class Transform;
struct ClassInfo;

/// A node of the scene: a transform and further components. It lasts until it, or an ancestor, is destroyed. Main
/// thread. Any handler may add, remove, reparent or destroy anything.
///
/// The templates that look for components need Component.h.
class SceneObject final : public Object {
public:
    /// A new, active root.
    static Ref<SceneObject> Create(String name = {});
    /// The same with a rectangle transform.
    static Ref<SceneObject> CreateRect(String name = {});
    /// A root outside the scene, which is never active: something to make copies of. SetParent ends that state.
    static Ref<SceneObject> CreateTemplate(String name);

    /// The first active object of that name, or at that path of names. A path that begins with "/" starts at a root.
    static Ref<SceneObject> Find(const String& path);

    Ref<Transform> GetTransform() const;
    /// Null when the transform is a plain one.
    Ref<RectTransform> GetRectTransform() const;
    /// Replaces a plain transform, which is destroyed, by a rectangle transform in the same place.
    Ref<RectTransform> MakeRectTransform();

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool isActive);
    /// Whether its root was made by CreateTemplate.
    bool IsTemplate() const;

    /// From 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// On an active object the component is awake and enabled when this returns.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(Attach(new T()));
    }

    /// Throws an argument error for a class that is no component or cannot be made.
    Ref<Component> AddComponent(const ClassInfo& type);

    /// The first one that is a T, or null.
    template <class T>
    Ref<T> GetComponent() const
    {
        return FindComponent<T>();
    }

    /// The same as a pointer, so T may be an interface.
    template <class T>
    T* FindComponent() const;

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Calls `visit(T&)` for each active and enabled component that is a T, without allocating.
    template <class T, class Visit>
    void ForEachEnabled(Visit&& visit) const;

    /// Calls `visit(T&, const Component&)` for each component that is a T, enabled or not.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> all;
        ForEachComponent<T>([&](T& found, const Component&) { all.emplace_back(&found); });
        return all;
    }

    /// Of this object and its descendants, depth first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> all;
        for (const SceneObject* object : Subtree(includeInactive))
            object->ForEachComponent<T>([&](T& found, const Component&) { all.emplace_back(&found); });
        return all;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        for (const SceneObject* object : Subtree(includeInactive)) {
            if (Ref<T> found = object->GetComponent<T>())
                return found;
        }
        return nullptr;
    }

    /// Of this object or its nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> found = GetComponent<T>();
        return found || !Parent() ? found : Parent()->GetComponentInParent<T>();
    }

    /// The same by registered class.
    Ref<Component> GetComponent(const ClassInfo& type) const;
    std::vector<Ref<Component>> GetComponentsInChildren(const ClassInfo& type, bool includeInactive = false) const;

    /// This object and its descendants, depth first; without `includeInactive`, less every descendant that is not
    /// active itself and all below it. Valid until the end of the frame.
    std::vector<SceneObject*> Subtree(bool includeInactive = true) const;
    /// Null for a root.
    SceneObject* Parent() const;

    /// Calls the registered method of that name on each component that has one, unless this is inactive. Says
    /// whether there was any. An exception of a receiver goes to the log.
    bool SendMessage(StringArg name, const Any& argument = {});

private:
    friend class Component;
    friend class RectTransform;
    friend class Scene;
    friend class Transform;

    SceneObject(String name, Transform* transform, bool isTemplate);

    void AppendSubtree(std::vector<SceneObject*>& objects, bool includeInactive) const;
    Component* Attach(Component* component);
    void Detach(Component* component);
    /// Brings the subtree in line with a change of parent or of the active flag.
    void RefreshActivity();
    /// Calls a handler of every component that is awake.
    void Notify(void (Component::*handler)());
    void TearDown() override;

    Transform* _transform;
    /// The transform comes first. A destroyed one leaves null, so that walks in progress are not disturbed.
    std::vector<Component*> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy;
    bool _isTemplateRoot;
    bool _survivesLoad = false;
};

} // namespace Zeph::Engine
