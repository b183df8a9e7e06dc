#pragma once

#include "engine/object/Component.h"

namespace Zeph::Engine {

enum class LoadSceneMode { Single, Additive };

/// The scene objects that exist, apart from templates. Main thread.
class Scene {
public:
    static std::vector<Ref<SceneObject>> Roots();

    /// The name of the scene loaded last with the mode Single.
    static const String& ActiveName();

    /// Makes a copy of each child of `scene`, a template, a root. With Single, first destroys every root that
    /// DontDestroyOnLoad has not been called for.
    static void Load(const Ref<SceneObject>& scene, LoadSceneMode mode = LoadSceneMode::Single);

    /// Raised when a load with the mode Single has destroyed the old objects, before the new ones wake.
    static Action<>& Cleared();

    /// Raised with the scene's name after its objects have woken.
    static Action<String, LoadSceneMode>& Loaded();

    /// Lets the object outlast the loading of scenes for as long as it is a root.
    static void DontDestroyOnLoad(const Ref<SceneObject>& object) { object->_survivesLoad = true; }

private:
    friend class Transform;

    static std::vector<Transform*>& RootTransforms();
};

} // namespace Zeph::Engine
