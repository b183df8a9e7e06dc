/*
 * Resolves asset and template names to cache keys and passes them to ZpResUnit, which does the
 * loading. The functions that take mustHave go through Require, which turns a null result into an
 * error; LoadInstance adds the copying of the template. Scene requests wait in a queue that Update
 * drains once per frame, after ZpResUnit::Update has had its turn.
 */
#include "resources/ZPResources.h"

#include "base/Error.h"
#include "engine/object/Instantiate.h"
#include "resources/bundles/ZpResUnit.h"

#include <deque>

namespace Zeph::ZPResources {

using namespace Engine;
using namespace ZpResData;

namespace {

struct MultiBundleLoader {
    String Name;
    Action<> OnAllLoaded;
};

// New requests join at the back and only the front one is tested, so a scene that is ready early
// waits for those before it.
std::deque<MultiBundleLoader> multiBundleLoaders;

/// The key is made anew for the message, since a failed load may have reused its buffer.
template <class MakeKey, class LoadByKey>
auto Require(bool mustHave, MakeKey makeKey, LoadByKey load)
{
    auto loaded = load(makeKey());
    if (!loaded && mustHave)
        throw Error(String("Can't load asset from Assets: ") + makeKey());
    return loaded;
}

} // namespace

Ref<Object> Load(const ClassInfo& type, StringArg assetName, bool mustHave)
{
    return Require(
        mustHave, [&] { return GetToLowerAssetName(assetName); },
        [&](StringView key) { return ZpResUnit::Load(key, type, true); });
}

Ref<Object> LoadLangAsset(const ClassInfo& type, StringArg langCode, StringArg assetName)
{
    // Does not go through Require, so a null result is handed back and not turned into an error
    // here.
    return ZpResUnit::LoadLangAsset(GetLangAssetName(langCode, assetName), type);
}

Ref<SceneObject> LoadPrefab(StringArg assetName, bool mustHave)
{
    return LoadPrefab(assetName, u"", mustHave);
}

Ref<SceneObject> LoadPrefab(StringArg assetName, int id, bool mustHave)
{
    return Require(
        mustHave, [&] { return GetToLowerAssetNameWithId(assetName, id); }, ZpResUnit::LoadPrefab);
}

Ref<SceneObject> LoadPrefab(StringArg assetName, StringArg suffix, bool mustHave)
{
    return Require(
        mustHave, [&] { return GetToLowerAssetNameWithSuffix(assetName, suffix); }, ZpResUnit::LoadPrefab);
}

Ref<SceneObject> LoadInstance(StringArg assetName)
{
    return Instantiate(LoadPrefab(assetName));
}

Ref<SceneObject> LoadInstance(StringArg assetNamePre, StringArg suffix)
{
    return Instantiate(LoadPrefab(assetNamePre, suffix, true));
}

Ref<SceneObject> LoadInstance(StringArg assetName, const Ref<Transform>& p, bool worldPositionStays)
{
    Ref<SceneObject> instance = CopyAsTemplate(LoadPrefab(assetName));
    instance->GetTransform()->SetParent(p, worldPositionStays);
    return instance;
}

void Unload(StringArg assetName)
{
    ZpResUnit::Unload(assetName);
}

void LoadSceneAssetBundleAsyn(const String& sceneName, Action<> onSceneLoaded)
{
    // Started before it is queued: if this throws, no entry is left behind for Update to wait on.
    ZpResUnit::LoadSceneBundle(sceneName);
    multiBundleLoaders.push_back({sceneName, std::move(onSceneLoaded)});
}

void Update()
{
    ZpResUnit::Update();
    while (!multiBundleLoaders.empty() && ZpResUnit::IsAsynEnd(multiBundleLoaders.front().Name)) {
        // Out of the queue first, so that a callback that throws does not run again in every frame.
        const Action<> onAllLoaded = std::move(multiBundleLoaders.front().OnAllLoaded);
        // The callback has been moved to a local, so it outlives its entry; it may itself request
        // another scene, which joins the back of the queue.
        multiBundleLoaders.pop_front();
        if (onAllLoaded)
            onAllLoaded();
    }
}

} // namespace Zeph::ZPResources
