#pragma once

#include "base/Delegate.h"
#include "engine/object/Component.h"
#include "engine/reflect/ClassOf.h"

/// Loads every asset and template by its path, whose case does not matter, and keeps it until it is unloaded. What is
/// missing is logged and gives null, or with `mustHave` throws "Can't load asset from Assets: " and its key. A load
/// that finds its asset in the cache allocates nothing. Main thread only.
namespace Zeph::ZPResources {

Engine::Ref<Engine::Object> Load(const Engine::ClassInfo& type, StringArg assetName, bool mustHave = true);

template <class T>
Engine::Ref<T> Load(StringArg assetName, bool mustHave = true)
{
    return static_cast<T*>(Load(Engine::ClassOf<T>(), assetName, mustHave).Get());
}

/// The asset "<langCode>/<assetName>". Gives null, without a word, when the language has none.
Engine::Ref<Engine::Object> LoadLangAsset(const Engine::ClassInfo& type, StringArg langCode, StringArg assetName);

template <class T>
Engine::Ref<T> LoadLangAsset(StringArg langCode, StringArg assetName)
{
    return static_cast<T*>(LoadLangAsset(Engine::ClassOf<T>(), langCode, assetName).Get());
}

/// The template stays the cache's: instantiate it, do not change it. The id or suffix completes its name.
Engine::Ref<Engine::SceneObject> LoadPrefab(StringArg assetName, bool mustHave = true);
Engine::Ref<Engine::SceneObject> LoadPrefab(StringArg assetName, int id, bool mustHave);
Engine::Ref<Engine::SceneObject> LoadPrefab(StringArg assetName, StringArg suffix, bool mustHave);

/// A new instance, which is the caller's, of a template that must exist.
Engine::Ref<Engine::SceneObject> LoadInstance(StringArg assetName);
Engine::Ref<Engine::SceneObject> LoadInstance(StringArg assetNamePre, StringArg suffix);
Engine::Ref<Engine::SceneObject> LoadInstance(
    StringArg assetName, const Engine::Ref<Engine::Transform>& p, bool worldPositionStays);

/// Drops an asset or template from the cache. Its bundle is closed by a sweep ZpResData::DoUnloadFrameCount frames
/// later, if nothing else needs it by then.
void Unload(StringArg assetName);

/// Opens a scene's bundles, a few in each frame, and then calls back. Requests complete in the order they were made.
void LoadSceneAssetBundleAsyn(const String& sceneName, Action<> onSceneLoaded);

/// Once per frame.
void Update();

} // namespace Zeph::ZPResources
