/*
 * Copies in two passes. CopyStructure first builds the whole tree and records the counterpart of
 * each object and component it copies; the saved fields follow, so that a reference can lead to a
 * part that was built later.
 */
#include "engine/object/Instantiate.h"

#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"

namespace Zeph::Engine {
namespace {

struct Copy {
    std::vector<std::pair<Component*, Component*>> Components;
    // Holds scene objects and components alike, from original to copy.
    Counterparts Objects;
};

void CopyStructure(SceneObject& from, SceneObject& to, Copy& copy)
{
    to.SetLayer(from.Layer());
    to.SetActive(from.ActiveSelf());
    copy.Objects[&from] = &to;
    for (const Ref<Component>& component : from.GetComponents<Component>()) {
        // Nothing says how to copy a component of a class that is not registered.
        Component& original = *component;
        const ClassInfo* type = Registry::Global().Find(typeid(original));
        if (!type || !type->New)
            continue;
        Component* added = to.AddComponent(*type).Get();
        copy.Components.emplace_back(&original, added);
        copy.Objects[&original] = added;
    }
    for (const Transform* child : from.GetTransform()->Children()) {
        const Ref<SceneObject> added = SceneObject::CreateTemplate(child->Name());
        added->GetTransform()->SetParent(to.GetTransform(), false);
        CopyStructure(*child->GetSceneObject(), *added, copy);
    }
}

} // namespace

Ref<SceneObject> CopyAsTemplate(const Ref<SceneObject>& original)
{
    Ref<SceneObject> root = SceneObject::CreateTemplate(original->Name());
    try {
        Copy copy;
        CopyStructure(*original, *root, copy);
        for (const auto& [from, to] : copy.Components)
            CopySavedFields(*from, *to, copy.Objects);
    } catch (...) {
        // The half-built copy is outside the scene, so nothing else would end it.
        DestroyImmediate(root);
        throw;
    }
    return root;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Ref<Transform>& parent)
{
    Ref<SceneObject> copy = CopyAsTemplate(original);
    // Comes last, so that an Awake finds the copied fields in place. It must run for a null parent
    // too, since it brings the copy into the scene.
    copy->GetTransform()->SetParent(parent, false);
    return copy;
}

} // namespace Zeph::Engine
