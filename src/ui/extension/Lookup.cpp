/*
 * Finds objects in two ways. Find and FindAt follow a path or an index and may throw, while the
 * functions that take a name search the whole subtree through Named and then apply their own
 * filter. The two functions that destroy objects rely on Destroy taking effect only at the end of
 * the frame.
 */
#include "ui/extension/Lookup.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/reflect/ClassInfo.h"
#include "ui/extension/ComponentCache.h"

namespace Zeph::UguiExtension {

using namespace Engine;

namespace {

/// The objects of that name in a subtree, depth first.
std::vector<SceneObject*> Named(const SceneObject& root, const String& name, bool includeInactive)
{
    std::vector<SceneObject*> objects = root.Subtree(includeInactive);
    // Dropping the misses keeps the order, so the front is the first match depth first. An empty
    // name matches nothing, which keeps RemoveChildByName from destroying unnamed objects.
    std::erase_if(objects, [&](const SceneObject* object) {
        return name.IsEmpty() || object->Name() != name || (!includeInactive && !object->ActiveSelf());
    });
    return objects;
}

[[noreturn]] void ThrowNoComponent(const Transform& parent, StringArg path, const ClassInfo& type)
{
    throw Error(Format("Can't find the component: {0}/{1} - {2}", parent.Name(), path.View(), type.FullName));
}

} // namespace

Ref<Object> Find(const ClassInfo& type, const Ref<Transform>& transform, StringArg path, bool mustHave)
{
    const Ref<Transform> child = transform->Find(path);
    if (!child) {
        if (mustHave)
            throw Error("Can't find the child: " + transform->Name() + "/" + path.View());
        return nullptr;
    }
    // A scene object is not a component, so it has to be answered before GetComponent is asked.
    // Comparing addresses relies on ClassOf giving one object per type.
    if (&type == &ClassOf<SceneObject>())
        return child->GetSceneObject();
    const Ref<Component> component = child->GetSceneObject()->GetComponent(type);
    if (!component && mustHave)
        ThrowNoComponent(*transform, path, type);
    return component;
}

Ref<Component> FindAt(const ClassInfo& type, const Ref<Transform>& transform, int childIndex, bool mustHave)
{
    const Ref<Transform> child = transform->GetChild(childIndex);
    Ref<Component> component = child->GetSceneObject()->GetComponent(type);
    if (!component && mustHave)
        ThrowNoComponent(*transform, child->Name(), type);
    return component;
}

// This and the next two let callers do with the forward declarations in Lookup.h; the full types
// are included only here.
Ref<Button> FindButton(const Ref<Transform>& transform, StringArg path, bool mustHave)
{
    return Find<Button>(transform, path, mustHave);
}

Ref<Image> FindImage(const Ref<Transform>& transform, StringArg path, bool mustHave)
{
    return Find<Image>(transform, path, mustHave);
}

Ref<Text> FindText(const Ref<Transform>& transform, StringArg path, bool mustHave)
{
    return Find<Text>(transform, path, mustHave);
}

Ref<Component> TotalFind(const ClassInfo& type, const Ref<Transform>& transform, const String& name)
{
    if (!transform)
        return nullptr;
    for (const SceneObject* object : Named(*transform->GetSceneObject(), name, true)) {
        // The first rectangle of that name decides: if it lacks the component, the result is null
        // and no later match is tried.
        if (object->GetRectTransform())
            return object->GetComponent(type);
    }
    return nullptr;
}

Ref<SceneObject> GetChildByName(const Ref<Transform>& transform, const String& name)
{
    const std::vector<SceneObject*> matches = Named(*transform->GetSceneObject(), name, false);
    // This may be the transform's own object, as the subtree includes its root.
    return matches.empty() ? nullptr : matches.front();
}

Ref<Component> GetChildByName(const ClassInfo& type, const Ref<Transform>& transform, const String& name)
{
    return GetComponentCache(type, GetChildByName(transform, name));
}

Ref<SceneObject> GetChildByName(const Ref<SceneObject>& node, const String& name)
{
    if (!node)
        return nullptr;
    // Unlike the search from a transform, this one sees inactive objects, passes over the root and
    // requires a rectangle.
    for (SceneObject* object : Named(*node, name, true)) {
        if (object != node.Get() && object->GetRectTransform())
            return object;
    }
    return nullptr;
}

void RemoveChildByName(const Ref<Transform>& transform, const String& name)
{
    // Matches can be nested, such as a Row inside a Row. As Destroy is deferred, the pointers
    // still in the list stay valid.
    for (SceneObject* object : Named(*transform->GetSceneObject(), name, false))
        Destroy(object);
}

void AddChild(const Ref<Transform>& transform, const Ref<Transform>& child, int layer, bool worldPositionStays)
{
    child->SetParent(transform, worldPositionStays);
    child->GetSceneObject()->SetLayer(layer);
}

void RemoveAllChildren(const Ref<Transform>& transform)
{
    // The child list does not shrink during the loop for the same reason; code that counts the
    // children later in the frame still sees them.
    for (const Transform* child : transform->Children())
        Destroy(child->GetSceneObject());
}

} // namespace Zeph::UguiExtension
