// One file of a bundle through the importer that its first byte picks: images, which are then decoded, sounds,
// templates, scenes, materials and the resource manifest, which is then read into the tables of the naming rules.

#include "BundleFile.h"
#include "engine/render/texture/Texture2D.h"
#include "resources/bundles/ZpResData.h"
#include "resources/bundles/ZpResManifest.h"

#include <iterator>

namespace {

constexpr const char* FileNames[] = {"a/image.png", "a/image.jpg", "a/sound.wav", "a/sound.ogg", "a/card.prefab",
    "a/start.scene", "a/skin.mat", "resloadmanifest.asset", "a/clip.anim", "a/states.controller", "a/mesh.mesh",
    "a/target.rendertexture"};

void ClearTables()
{
    using namespace Zeph::ZpResData;
    AssetBundleNameDict.clear();
    SpriteBundleNameDict.clear();
    AssetDepsDict.clear();
    GameObjectDepsDict.clear();
    TypePackNumDict.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Zeph;
    if (size == 0)
        return 0;
    const std::string name = FileNames[data[0] % std::size(FileNames)];
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    Fuzz::ImportAll(Fuzz::StoredZip({{name, content}}), [](const Engine::Ref<Engine::Object>& asset) {
        // An image is decoded when it is first drawn.
        if (const Engine::Ref<Engine::Texture2D> texture = asset.As<Engine::Texture2D>())
            texture->Prepare();
        if (const Engine::Ref<ZpResManifest> manifest = asset.As<ZpResManifest>()) {
            ClearTables();
            manifest->Init();
        }
    });
    return 0;
}
