/*
 * Loads scenes by path, where an open bundle's scene wins over a built-in one, and ends what is
 * unused.
 */
#include "engine/assets/Assets.h"

#include "base/Error.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateReader.h"

namespace Zeph::Engine::Assets {

void LoadScene(const String& path, LoadSceneMode mode)
{
    Ref<SceneAsset> scene = AssetBundle::LoadFromAny(path, ClassOf<SceneAsset>()).As<SceneAsset>();
    if (!scene)
        scene = BuiltInAssets::Load<SceneAsset>(path);
    if (!scene)
        throw ArgumentError("The scene \"" + path + "\" is in no open bundle.");
    Scene::Load(scene->Objects(), mode);
}

void UnloadUnused()
{
    // Bundles go first, so that a reference to a template which they drop here no longer counts in
    // the next line.
    AssetBundle::ReleaseUnused();
    TemplateReader::DestroyUnused();
}

} // namespace Zeph::Engine::Assets
