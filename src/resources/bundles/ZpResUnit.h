#pragma once

#include "resources/bundles/ZpResData.h"

/// The bundle cache behind ZPResources. A bundle in the writable directory hides the shipped one, unless it is damaged,
/// which FileStrategy::ReportDamaged is told. What cannot be loaded gives null and, where it is required, an error in
/// the log. Main thread only.
namespace Zeph::ZpResUnit {

/// Builds the tables from the manifest; every load starts with it. Throws once when the manifest is missing or bad,
/// after which loads go on without it.
void Init();

/// The cache knows an asset by its key alone, so asking for it as another type later gives null.
Engine::Ref<Engine::Object> Load(StringView key, const Engine::ClassInfo& type, bool mustHave);
/// Finds only what the manifest lists.
Engine::Ref<Engine::Object> LoadLangAsset(StringView key, const Engine::ClassInfo& type);
Engine::Ref<Engine::SceneObject> LoadPrefab(StringView key);

/// Opens a scene's bundle and notes its dependencies for IsAsynEnd.
void LoadSceneBundle(const String& sceneName);
/// Opens as many of those as this frame's budget allows, and says whether none is left.
bool IsAsynEnd(const String& sceneName);

Engine::Ref<Engine::AssetBundle> LoadAndCacheBundle(StringView bundleName, bool mustHave);
/// Opens the dependency bundles of a key.
void CheckAssetDeps(StringView key);

/// Forgets an asset or template and arms the sweep; closes nothing.
void Unload(StringView assetName);
/// Once per frame: renews the budget and counts towards the sweep.
void Update();
/// The sweep: unloads, with its assets, every bundle that nothing in the caches needs.
void DoUnload();

/// With `unloadAsset`, the objects loaded from the bundle are destroyed; without it they stay usable.
void UnloadBundle(StringView bundleName, bool unloadAsset);
void UnloadBundleByFileName(StringView fileName, bool unloadAsset);
/// Empties the caches; the next load reads the manifest again.
void UnloadAll(bool unloadAllLoadedObjects);

} // namespace Zeph::ZpResUnit
