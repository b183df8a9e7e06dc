/*
 * Keeps the list of root transforms and loads scenes: Load copies a template, with Single destroys
 * the old roots, turns the copy's children into roots and raises Cleared before that step and
 * Loaded after it.
 */
#include "engine/object/Scene.h"

#include "engine/host/Log.h"
#include "engine/object/Instantiate.h"

namespace Zeph::Engine {
namespace {

String activeName;

} // namespace

std::vector<Ref<SceneObject>> Scene::Roots()
{
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : RootTransforms())
        roots.push_back(root->GetSceneObject());
    return roots;
}

const String& Scene::ActiveName()
{
    return activeName;
}

void Scene::Load(const Ref<SceneObject>& scene, LoadSceneMode mode)
{
    // Copied as a whole, so that references between its roots stay inside the copy.
    const Ref<SceneObject> copy = CopyAsTemplate(scene);
    // Held separately because the copy is destroyed before Loaded is raised.
    const String name = copy->Name();
    if (mode == LoadSceneMode::Single) {
        for (const Ref<SceneObject>& root : Roots()) {
            // Destroying one root can run handlers that destroy or reparent another, so each is
            // checked when its turn comes.
            if (root && !root->_survivesLoad && !root->Parent())
                DestroyImmediate(root);
        }
        activeName = name;
        if (Cleared())
            Log::Guard(Cleared());
    }

    // Each pass detaches the first child and the next moves up to index 0, so the order is kept.
    while (copy->GetTransform()->ChildCount() > 0)
        copy->GetTransform()->GetChild(0)->SetParent(nullptr, false);
    DestroyImmediate(copy);
    if (Loaded())
        Log::Guard([&] { Loaded()(name, mode); });
}

Action<>& Scene::Cleared()
{
    static auto& cleared = *new Action<>();
    return cleared;
}

Action<String, LoadSceneMode>& Scene::Loaded()
{
    static auto& loaded = *new Action<String, LoadSceneMode>();
    return loaded;
}

std::vector<Transform*>& Scene::RootTransforms()
{
    static auto& roots = *new std::vector<Transform*>();
    return roots;
}

} // namespace Zeph::Engine
