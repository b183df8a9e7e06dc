/*
 * Declares the resource classes to the engine's reflection registry, under the names given here as
 * strings. RegisterResourcesBindings first includes the engine's own bindings, then runs three
 * groups: the manifest's types, the loading functions and the pools. Names and members are listed
 * by hand, so a new enum value, field or method also needs a line here.
 */
#include "resources/Bindings.h"

#include "engine/Bindings.h"
#include "engine/reflect/Registry.h"
#include "resources/AssetsManager.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResData.h"
#include "resources/bundles/ZpResManifest.h"
#include "resources/paths/FileStrategy.h"
#include "resources/pools/SceneObjectPool.h"
#include "resources/pools/SimpleCounter.h"

namespace Zeph {

using namespace Engine;

namespace {

void RegisterManifest(Registry& registry)
{
    // Each enumerator is registered with its value, so the order of these lines does not set the
    // numbers. The names are the enumerators' own, not the class names that Enum2Type gives: it is
    // Rt here, but RenderTexture there.
    registry.Enum<ResTypeEnum>("ResTypeEnum")
        .Value("Default", ResTypeEnum::Default)
        .Value("Shader", ResTypeEnum::Shader)
        .Value("Texture2D", ResTypeEnum::Texture2D)
        .Value("Rt", ResTypeEnum::Rt)
        .Value("Audio", ResTypeEnum::Audio)
        .Value("Mesh", ResTypeEnum::Mesh)
        .Value("TextAsset", ResTypeEnum::TextAsset)
        .Value("GameObject", ResTypeEnum::GameObject)
        .Value("AnimationClip", ResTypeEnum::AnimationClip)
        .Value("AnimatorController", ResTypeEnum::AnimatorController)
        .Value("Sprite", ResTypeEnum::Sprite)
        .Value("Material", ResTypeEnum::Material)
        .Value("Font", ResTypeEnum::Font)
        .Value("ScriptableObject", ResTypeEnum::ScriptableObject)
        .Value("Flare", ResTypeEnum::Flare);
    registry.Record<ResDepInfo>("ResDepInfo")
        .Saved("AssetName", &ResDepInfo::AssetName)
        .Saved("DepBundleNames", &ResDepInfo::DepBundleNames);
    registry.Object<ZpResManifest, DataAsset>("ZpResManifest")
        .Saved("AssetBundleNameInfo", &ZpResManifest::AssetBundleNameInfo)
        .Saved("SpriteBundleNameInfo", &ZpResManifest::SpriteBundleNameInfo)
        .Saved("GameObjectDepsInfo", &ZpResManifest::GameObjectDepsInfo)
        .Saved("AssetDepsInfo", &ZpResManifest::AssetDepsInfo)
        .Saved("HashTypes", &ZpResManifest::HashTypes)
        .Saved("HashParams", &ZpResManifest::HashParams);
}

void RegisterLoading(Registry& registry)
{
    // Defaults are written out because a function pointer carries none. The one for mustHave
    // repeats the default in ZPResources.h and has to change with it; worldPositionStays has a
    // default only here, so C++ callers must pass it.
    registry.Static("ZPResources")
        .Method("Load",
            [](const ClassInfo& type, const String& assetName, bool mustHave) {
                // The lambda singles out the overload that takes the class at run time, since
                // ZPResources also has a template of this name. The list of parameter names covers
                // only what follows the class.
                return ZPResources::Load(type, assetName, mustHave);
            },
            {"assetName", "mustHave = true"})
        .Generic()
        .Method("LoadLangAsset",
            [](const ClassInfo& type, const String& langCode, const String& assetName) {
                return ZPResources::LoadLangAsset(type, langCode, assetName);
            },
            {"langCode", "assetName"})
        .Generic()
        .Method("LoadPrefab", Overload<StringArg, bool>(&ZPResources::LoadPrefab), {"assetName", "mustHave = true"})
        .Method("LoadInstance", Overload<StringArg>(&ZPResources::LoadInstance), {"assetName"})
        .Method("LoadInstance", Overload<StringArg, const Ref<Transform>&, bool>(&ZPResources::LoadInstance),
            {"assetName", "p", "worldPositionStays = false"})
        .Method("Unload", &ZPResources::Unload, {"assetName"})
        .Method("LoadSceneAssetBundleAsyn", &ZPResources::LoadSceneAssetBundleAsyn, {"sceneName", "onSceneLoaded"});
    registry.Static("ZpResData").Field("DoUnloadFrameCount", &ZpResData::DoUnloadFrameCount);
    registry.Static("FileStrategy")
        .Property("WritableDir", &FileStrategy::WritableDir)
        .Property("WritableAssetBundleDir", &FileStrategy::WritableAssetBundleDir)
        .Method("FindOrCopyDB", &FileStrategy::FindOrCopyDB, {"dbName"});
    registry.Component<AssetsManager>("AssetsManager");
}

void RegisterPools(Registry& registry)
{
    registry.Component<SceneObjectPool>("SceneObjectPool")
        .Saved("Template", &SceneObjectPool::Template)
        .Saved("Preload", &SceneObjectPool::Preload)
        .Saved("Capacity", &SceneObjectPool::Capacity)
        .Saved("Recycle", &SceneObjectPool::Recycle);
    // A plain class with a constructor, unlike the pool above, which is a component. Clear takes
    // no parameters and so has no list of names.
    registry.Class<SimpleCounter>("SimpleCounter")
        .Constructor<bool>({"checkUnload"})
        .Method("Inc", &SimpleCounter::Inc, {"path", "count"})
        .Method("DecSet", &SimpleCounter::DecSet, {"set"})
        .Method("Clear", &SimpleCounter::Clear)
        .Method("GetCount", &SimpleCounter::GetCount, {"path"});
}

} // namespace

void RegisterResourcesBindings(Registry& registry)
{
    // Goes first because the groups below build on engine types, such as DataAsset, the base of
    // ZpResManifest.
    registry.Include(RegisterEngineBindings);
    RegisterManifest(registry);
    RegisterLoading(registry);
    RegisterPools(registry);
}

} // namespace Zeph
