/*
 * Manages a node's components, its activity and its destruction. A node counts as active when its
 * own flag and its parent's state allow it; RefreshActivity caches that for the subtree and then
 * synchronizes the components. Attach puts a component in the list before waking it, and TearDown
 * takes a whole subtree down in stages. Handlers may change the scene at any point, so flags are
 * set before handlers run and are tested again for each component.
 */
#include "engine/object/SceneObject.h"

#include "base/ScratchList.h"
#include "engine/host/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Messages.h"
#include "engine/reflect/Registry.h"

#include <algorithm>

namespace Zeph::Engine {

SceneObject::SceneObject(String name, Transform* transform, bool isTemplate)
    : _transform(transform), _components{transform}, _activeInHierarchy(!isTemplate), _isTemplateRoot(isTemplate)
{
    SetName(std::move(name));
    transform->_owner = this;
    transform->Link(nullptr);
}

Ref<SceneObject> SceneObject::Create(String name)
{
    return new SceneObject(std::move(name), new Transform(), false);
}

Ref<SceneObject> SceneObject::CreateRect(String name)
{
    return new SceneObject(std::move(name), new RectTransform(), false);
}

Ref<SceneObject> SceneObject::CreateTemplate(String name)
{
    return new SceneObject(std::move(name), new Transform(), true);
}

Ref<SceneObject> SceneObject::Find(const String& path)
{
    // "/A/B/C" is split into the first name "A" and the rest "B/C", which is looked up below each
    // match of "A".
    const String relative = path.TrimStart('/');
    const int slash = relative.IndexOf('/');
    const String first = slash < 0 ? relative : relative.Substring(0, slash);
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        // With a leading slash only the root itself can be the start, otherwise any object in its
        // subtree. Subtree(false) includes the root even when it is inactive, so the result's own
        // activity is tested below.
        for (SceneObject* start : path.StartsWith('/') ? std::vector{root.Get()} : root->Subtree(false)) {
            if (start->Name() != first)
                continue;
            const Ref<Transform> found = start->_transform->Find(slash < 0 ? String() : relative.Substring(slash + 1));
            if (found && found->_owner->_activeInHierarchy)
                return found->_owner;
        }
    }
    return nullptr;
}

Ref<Transform> SceneObject::GetTransform() const
{
    return _transform;
}

Ref<RectTransform> SceneObject::GetRectTransform() const
{
    return _transform->AsRect();
}

Ref<RectTransform> SceneObject::MakeRectTransform()
{
    if (_transform->AsRect())
        return _transform->AsRect();
    if (IsDying())
        throw InvalidOperationError("'" + Name() + "' is being destroyed.");
    auto* rect = new RectTransform();
    rect->_owner = this;
    // The transform always holds the first slot, so the new one takes over that slot instead of
    // being appended.
    _components.front() = rect;
    Transform* plain = std::exchange(_transform, rect);
    plain->StopAllRoutines();
    // The expired transform can still be read until the end of the frame, which TakePlaceOf relies
    // on.
    plain->Expire();
    // Comes last because it notifies components, which must already find the new transform through
    // this object.
    rect->TakePlaceOf(*plain);
    return rect;
}

void SceneObject::SetActive(bool isActive)
{
    if (std::exchange(_activeSelf, isActive) == isActive)
        return;
    _transform->MarkChanged();
    RefreshActivity();
    if (SceneObject* parent = Parent())
        parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsTemplate() const
{
    // Only the root's flag counts, so a former template placed under an ordinary parent is no
    // longer one.
    return Parent() ? Parent()->IsTemplate() : _isTemplateRoot;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeError("A layer is a number from 0 to 31.");
    _layer = layer;
}

Ref<Component> SceneObject::AddComponent(const ClassInfo& type)
{
    if (!type.New || !type.IsA(Registry::Global().Get<Component>()))
        throw ArgumentError(type.FullName + " is not a component that can be added.");
    return Attach(static_cast<Component*>(type.New()));
}

Ref<Component> SceneObject::GetComponent(const ClassInfo& type) const
{
    for (Component* component : _components) {
        if (component && Registry::Global().ClassOf(*component).IsA(type))
            return component;
    }
    return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const ClassInfo& type, bool includeInactive) const
{
    auto all = GetComponentsInChildren<Component>(includeInactive);
    std::erase_if(all, [&](const Ref<Component>& found) { return !Registry::Global().ClassOf(*found).IsA(type); });
    return all;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const
{
    std::vector<SceneObject*> found;
    AppendSubtree(found, includeInactive);
    return found;
}

SceneObject* SceneObject::Parent() const
{
    return _transform->_parent ? _transform->_parent->_owner.Get() : nullptr;
}

bool SceneObject::SendMessage(StringArg name, const Any& argument)
{
    bool isReceived = false;
    ForEachComponent<Component>([&](Component& component, const Component&) {
        // Activity is tested for each component, as a receiver may deactivate the object. A
        // receiver that throws still counts as having received the message.
        if (_activeInHierarchy && !Log::Guard([&] { isReceived |= DeliverMessage(component, name, argument); }))
            isReceived = true;
    });
    return isReceived;
}

void SceneObject::AppendSubtree(std::vector<SceneObject*>& objects, bool includeInactive) const
{
    objects.push_back(const_cast<SceneObject*>(this));
    for (const Transform* child : _transform->_children) {
        if (includeInactive || child->_owner->_activeSelf)
            child->_owner->AppendSubtree(objects, includeInactive);
    }
}

Component* SceneObject::Attach(Component* component)
{
    // Owns the component until it is listed, so it is deleted when this throws, and also when a
    // transform was asked for and the object's own is returned instead.
    std::unique_ptr<Component> added(component);
    if (IsDying())
        throw InvalidOperationError("'" + Name() + "' is being destroyed.");
    if (auto* transform = dynamic_cast<Transform*>(component))
        return transform->AsRect() ? MakeRectTransform().Get() : _transform;
    if (component->NeedsRectTransform())
        MakeRectTransform();

    // The last gap can be reused without changing the order.
    if (_components.back())
        _components.push_back(nullptr);
    _components.back() = added.release();
    component->_owner = this;
    // The component is listed and has its owner by now, so its handlers can already use the
    // object.
    component->Synchronize();
    return component;
}

void SceneObject::Detach(Component* component)
{
    std::replace(_components.begin(), _components.end(), component, static_cast<Component*>(nullptr));
}

void SceneObject::RefreshActivity()
{
    const auto shouldBeActive = [](const SceneObject& object) {
        // A root has no parent to ask and is active by its own flag, unless it is a template.
        return object._activeSelf && (object.Parent() ? object.Parent()->_activeInHierarchy : !object._isTemplateRoot);
    };
    if (shouldBeActive(*this) == _activeInHierarchy)
        return;
    // All flags first, so that every handler sees the whole change.
    ScratchList<SceneObject*> affected;
    // Descendants that are switched off themselves are left out with all below them: they were
    // inactive before and remain so. This object is included even if it has just been switched
    // off.
    AppendSubtree(affected, false);
    // The list has parents before their children, which matters because each object reads its
    // parent's new flag.
    for (SceneObject* object : affected)
        object->_activeInHierarchy = shouldBeActive(*object);
    for (const SceneObject* object : affected)
        object->ForEachComponent<Component>([](Component& component, const Component&) { component.Synchronize(); });
}

void SceneObject::Notify(void (Component::*handler)())
{
    ForEachComponent<Component>([&](Component& component, const Component&) {
        // Tested just before each call, since an earlier handler may have destroyed this
        // component. The guard lets the remaining components be told when one throws.
        if (component._isAwake && !component.IsDying())
            Log::Guard([&] { (component.*handler)(); });
    });
}

void SceneObject::TearDown()
{
    // A descendant that is dying already is in the hands of an outer call, which finishes it.
    std::vector<SceneObject*> doomed = Subtree();
    std::erase_if(doomed, [](const SceneObject* object) { return object->_isDying; });
    std::vector<Component*> components;
    for (SceneObject* object : doomed) {
        object->_isDying = true;
        object->ForEachComponent<Component>([&](Component& component, const Component&) {
            // A component that was already being destroyed on its own is not listed, so it is not
            // told twice.
            if (!std::exchange(component._isDying, true))
                components.push_back(&component);
        });
    }

    // Starts only when the whole subtree is marked as dying, so a handler cannot attach a
    // component to any of these objects: Attach throws.
    for (Component* component : components)
        component->Synchronize();
    // No component is gone before all have been told, so they can still say goodbye to one another.
    for (Component* component : components) {
        // A component that never woke gets no OnDestroy. Clearing the flag first also keeps Notify
        // from calling it again.
        if (std::exchange(component->_isAwake, false))
            Log::Guard([&] { component->OnDestroy(); });
    }

    // Read after the OnDestroy handlers, which may have reparented this object, and before Unlink
    // cuts the tie. As a reference it tests false if the parent is destroyed in the meantime.
    const Ref<SceneObject> parent = Parent();
    // Runs backwards through the depth-first list, so each object is unlinked before its
    // ancestors.
    for (auto object = doomed.rbegin(); object != doomed.rend(); ++object)
        (*object)->_transform->Unlink();
    for (Component* component : components)
        component->SayFarewell();
    for (SceneObject* object : doomed) {
        object->_activeInHierarchy = false;
        object->Expire();
    }
    if (parent)
        parent->Notify(&Component::OnChildrenChanged);
}

} // namespace Zeph::Engine
