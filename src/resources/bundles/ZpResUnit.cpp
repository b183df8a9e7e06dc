/*
 * Serves assets, prefabs and scene bundles from the caches in ZpResData, and on a miss opens the
 * bundle that holds them and the bundles it depends on. The asset, prefab and scene loads run Init
 * first, because the lookups rely on the tables it fills. Unload only drops a cache entry and arms
 * the sweep; Update starts DoUnload some frames later, which works out from the remaining entries
 * which bundles must stay. Opened bundles are counted in BundleLoadCount, which limits IsAsynEnd
 * until the next Update sets it back to zero.
 */
#include "resources/bundles/ZpResUnit.h"

#include "base/Error.h"
#include "base/File.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/host/Log.h"
#include "engine/reflect/ClassOf.h"
#include "engine/reflect/Registry.h"
#include "resources/bundles/ZpResManifest.h"
#include "resources/paths/FileStrategy.h"

namespace Zeph::ZpResUnit {

using namespace Engine;
using namespace ZpResData;

namespace {

// Measured against every bundle opened since the last Update, not just those of scenes: after four
// other loads, IsAsynEnd opens at most two more.
constexpr int SceneBundlesPerFrame = 6;

bool isInit = false;
bool sweepArmed = false;
int framesTowardsSweep = 0;

template <class Map>
bool Erase(Map& map, StringView key)
{
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    map.erase(found);
    return true;
}

// The span looks into the table's own vector, so it must not outlive the entry. A key without an
// entry gives an empty span, which callers treat as no dependencies.
std::span<const String> DepsOf(const StringMap<std::vector<String>>& table, StringView key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::span<const String>() : found->second;
}

void OpenAll(std::span<const String> bundleNames)
{
    for (const String& name : bundleNames)
        LoadAndCacheBundle(name, true);
}

Ref<AssetBundle> TryOpen(const String& path, const String& bundleName)
{
    const String file = path.StartsWith("file://") ? path.Substring(7) : path;
    if (!File::Exists(file))
        return nullptr;
    // An error ends here as null, which lets LoadAndCacheBundle go on from the writable file to
    // the shipped one.
    try {
        return AssetBundle::Open(file, static_cast<int64_t>(GetHeadOffset(bundleName)));
    } catch (const Error& error) {
        Log::Warning(error.Message());
        FileStrategy::ReportDamaged(file);
        return nullptr;
    }
}

/// A malformed asset counts as a missing one, once the log has said what is wrong with it.
Ref<Object> LoadFrom(const Ref<AssetBundle>& bundle, const String& key, const ClassInfo& type)
{
    try {
        return bundle->Load(GetAssetFile(key), type);
    } catch (const Error& error) {
        Log::Error(error.Message());
        return nullptr;
    }
}

Ref<Object> FromCache(const String& key, const AssetResInfo& entry, const ClassInfo& type)
{
    // Scene bundles are entered without an asset or a class, so Asset must be tested before Class
    // is used.
    if (entry.Asset && (entry.Class == &type || entry.Class->IsA(type)))
        return entry.Asset;
    Log::Error("asset cache null:" + key);
    return nullptr;
}

// Records the class of the object itself rather than the type asked for, so a later request for
// one of its base classes is met too. A null is not stored, and the next request tries the bundle
// again.
Ref<Object> Cache(const String& key, const Ref<Object>& asset, const String& bundleName, bool isCheckBundle)
{
    if (asset)
        CachedAsset[key] = {asset, &Registry::Global().ClassOf(*asset), bundleName, isCheckBundle};
    return asset;
}

// The loads that miss the cache take copies of their names: a listener of the log may load, and so reuse the buffers.

Ref<Object> LoadUncached(const String& key, const ClassInfo& type, bool mustHave)
{
    const String bundleName = GetAssetBundleName(key, type);
    const Ref<AssetBundle> bundle = LoadAndCacheBundle(bundleName, true);
    if (!bundle)
        return nullptr;
    // For a sprite the listed dependencies are not opened, and the same flag, stored as
    // IsCheckBundle, tells NeededBundles not to keep them on its account.
    const bool hasDeps = type.Name != Enum2Type(ResTypeEnum::Sprite);
    if (hasDeps)
        CheckAssetDeps(key);
    const Ref<Object> asset = LoadFrom(bundle, key, type);
    if (!asset && mustHave)
        Log::Error("asset load4 null:" + key + ':' + bundleName);
    return Cache(key, asset, bundleName, hasDeps);
}

Ref<Object> LoadUncachedLangAsset(const String& key, const ClassInfo& type)
{
    const auto listed = AssetBundleNameDict.find(key);
    if (listed == AssetBundleNameDict.end())
        return nullptr;
    const Ref<AssetBundle> bundle = LoadAndCacheBundle(listed->second, true);
    if (!bundle)
        return nullptr;
    CheckAssetDeps(key);
    return Cache(key, LoadFrom(bundle, key, type), listed->second, true);
}

Ref<SceneObject> LoadUncachedPrefab(const String& key)
{
    const String bundleName = GetFixBundleName(GetPfbBundleName(key));
    const Ref<AssetBundle> bundle = LoadAndCacheBundle(bundleName, true);
    if (!bundle)
        return nullptr;
    OpenAll(DepsOf(GameObjectDepsDict, key));
    Ref<SceneObject> prefab = LoadFrom(bundle, key, ClassOf<SceneObject>()).As<SceneObject>();
    if (prefab) {
        CachedGameObject[key] = prefab;
        // The prefab stays usable without its bundle, so the bundle is closed at once. This is why
        // NeededBundles adds only the dependencies of a prefab.
        UnloadBundle(bundleName, false);
    }
    return prefab;
}

void ReadManifest()
{
    const Ref<AssetBundle> bundle = LoadAndCacheBundle(ManifestName, true);
    const Ref<Object> manifest = bundle ? bundle->Load(ManifestName, ClassOf<ZpResManifest>()) : nullptr;
    if (!manifest)
        throw NullReferenceError("The resource manifest could not be loaded.");
    manifest.As<ZpResManifest>()->Init();
    // Init has copied the lists into the tables by now, so the manifest may be destroyed along
    // with its bundle.
    UnloadBundle(ManifestName, true);
}

// Starts with the shader bundle, which has to survive every sweep although no cache entry needs to
// name it. Dependencies are not followed further: a bundle stays only if it is listed for a cached
// key or holds a cached asset.
StringSet NeededBundles()
{
    StringSet needed = {ShaderBundleName};
    const auto addAll = [&](std::span<const String> names) { needed.insert(names.begin(), names.end()); };
    for (const auto& [key, prefab] : CachedGameObject)
        addAll(DepsOf(GameObjectDepsDict, key));
    for (const auto& [key, entry] : CachedAsset) {
        needed.insert(entry.BundleName);
        if (entry.IsCheckBundle)
            addAll(DepsOf(AssetDepsDict, key));
    }
    return needed;
}

void UnloadBundlesExcept(const StringSet& kept, bool unloadAssets)
{
    // The names are collected first, because UnloadBundle erases from the map that this loop
    // walks.
    std::vector<String> names;
    for (const auto& [name, bundle] : CachedBundle) {
        if (!kept.contains(name))
            names.push_back(name);
    }
    for (const String& name : names)
        UnloadBundle(name, unloadAssets);
}

} // namespace

void Init()
{
    // The flag is set before the work and stays set if the manifest throws, so the next load does
    // not try again.
    if (std::exchange(isInit, true))
        return;
    sweepArmed = false;
    // Adding a key twice throws, so the entries of an earlier Init must go before the manifest is
    // read again.
    AssetBundleNameDict.clear();
    SpriteBundleNameDict.clear();
    AssetDepsDict.clear();
    GameObjectDepsDict.clear();
    TypePackNumDict.clear();
    ReadManifest();
    LoadAndCacheBundle(ShaderBundleName, true);
}

Ref<Object> Load(StringView key, const ClassInfo& type, bool mustHave)
{
    Init();
    const auto cached = CachedAsset.find(key);
    return cached == CachedAsset.end() ? LoadUncached(key, type, mustHave)
                                       : FromCache(cached->first, cached->second, type);
}

Ref<Object> LoadLangAsset(StringView key, const ClassInfo& type)
{
    Init();
    const auto cached = CachedAsset.find(key);
    return cached == CachedAsset.end() ? LoadUncachedLangAsset(key, type)
                                       : FromCache(cached->first, cached->second, type);
}

Ref<SceneObject> LoadPrefab(StringView key)
{
    Init();
    const auto cached = CachedGameObject.find(key);
    // An entry whose prefab is gone counts as a miss and is loaded anew, whereas FromCache answers
    // an empty asset entry with an error and null.
    return cached != CachedGameObject.end() && cached->second ? cached->second : LoadUncachedPrefab(key);
}

void LoadSceneBundle(const String& sceneName)
{
    Init();
    const String bundleName = GetFixBundleName(GetSceneBundleName(GetToLowerAssetName(sceneName)));
    if (CachedAsset.contains(bundleName) || !LoadAndCacheBundle(bundleName, true))
        return;
    const std::span<const String> deps = DepsOf(AssetDepsDict, bundleName);
    // The entry has no asset; it makes the sweep keep the scene's bundle and dependencies, and
    // makes a second call return early.
    CachedAsset[bundleName] = {.BundleName = bundleName, .IsCheckBundle = !deps.empty()};
    // Filed under the name as it was passed in, not the lower-case one, so IsAsynEnd must be given
    // the same spelling.
    if (!deps.empty())
        BundleRequestDict[sceneName].assign(deps.begin(), deps.end());
}

bool IsAsynEnd(const String& sceneName)
{
    // A spent budget gives false even for a scene that has nothing left to open.
    if (BundleLoadCount >= SceneBundlesPerFrame)
        return false;
    const auto request = BundleRequestDict.find(sceneName);
    if (request == BundleRequestDict.end())
        return true;
    std::vector<String>& pending = request->second;
    // With eight unopened dependencies and a fresh budget, one call opens six and returns false;
    // after Update the next opens two and returns true. A bundle that is already open, or fails to
    // open, leaves the list without using the budget.
    for (; !pending.empty() && BundleLoadCount < SceneBundlesPerFrame; pending.pop_back())
        LoadAndCacheBundle(pending.back(), true);
    if (!pending.empty())
        return false;
    BundleRequestDict.erase(sceneName);
    return true;
}

Ref<AssetBundle> LoadAndCacheBundle(StringView bundleName, bool mustHave)
{
    if (const auto cached = CachedBundle.find(bundleName); cached != CachedBundle.end()) {
        Ref<AssetBundle> bundle = cached->second;
        if (!bundle)
            Log::Error("bundle cache null:" + cached->first);
        return bundle;
    }

    const String name = bundleName;
    Ref<AssetBundle> bundle = TryOpen(GetWritePath(name), name);
    if (!bundle)
        bundle = TryOpen(GetReadPath(name), name);
    // Only a success is cached, so a missing bundle is looked for again at each request.
    if (bundle) {
        ++BundleLoadCount;
        CachedBundle[name] = bundle;
    } else if (mustHave) {
        Log::Error("bundle null:" + name);
    }
    return bundle;
}

void CheckAssetDeps(StringView key)
{
    OpenAll(DepsOf(AssetDepsDict, key));
}

void Unload(StringView assetName)
{
    sweepArmed = true;
    const StringView key = GetToLowerAssetName(assetName);
    // Removes one entry at most: where a prefab and an asset share the key, the asset stays.
    if (!Erase(CachedGameObject, key))
        Erase(CachedAsset, key);
}

void Update()
{
    BundleLoadCount = 0;
    // The counter moves only while the sweep is armed and DoUnloadFrameCount is positive. Counting
    // from 0 with a setting of 3, three armed updates return here and the fourth sweeps; further
    // calls of Unload do not restart the count.
    if (!sweepArmed || DoUnloadFrameCount <= 0 || framesTowardsSweep++ < DoUnloadFrameCount)
        return;
    sweepArmed = false;
    framesTowardsSweep = 0;
    DoUnload();
}

void DoUnload()
{
    UnloadBundlesExcept(NeededBundles(), true);
    Assets::UnloadUnused();
}

void UnloadBundle(StringView bundleName, bool unloadAsset)
{
    const auto cached = CachedBundle.find(bundleName);
    if (cached == CachedBundle.end())
        return;
    // The reference keeps the bundle alive after its cache entry is erased, so that it can still
    // be unloaded.
    const Ref<AssetBundle> bundle = cached->second;
    CachedBundle.erase(cached);
    if (bundle)
        bundle->Unload(unloadAsset);
}

void UnloadBundleByFileName(StringView fileName, bool unloadAsset)
{
    if (const std::optional<StringView> bundleName = FilePath2BundleName(fileName))
        UnloadBundle(*bundleName, unloadAsset);
}

void UnloadAll(bool unloadAllLoadedObjects)
{
    if (!std::exchange(isInit, false))
        return;
    // Prefabs are destroyed one by one because their bundles were closed without them, so
    // unloading bundles would not reach them. The cache is emptied first, so nothing that runs
    // during destruction can change the map being walked.
    for (const auto& [key, prefab] : std::exchange(CachedGameObject, {})) {
        if (unloadAllLoadedObjects)
            DestroyImmediate(prefab);
    }
    CachedAsset.clear();
    // The empty set spares nothing, not even the shader bundle, which the next Init opens again.
    UnloadBundlesExcept({}, unloadAllLoadedObjects);
}

} // namespace Zeph::ZpResUnit
