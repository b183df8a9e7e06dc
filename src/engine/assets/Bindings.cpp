/*
 * Registers the asset classes and tells AssetImporters which function turns a file of which
 * extension into which class. Templates and scenes both go through TemplateReader, a data asset is
 * created from the class that its file names, and a text keeps its bytes. A scene or data asset
 * whose JSON has the wrong shape throws FormatError.
 */
#include "engine/assets/Bindings.h"

#include "base/Error.h"
#include "base/Json.h"
#include "engine/assets/AssetImporters.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TemplateReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/object/Bindings.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {
namespace {

Ref<Object> ImportDataAsset(const AssetSource& source)
{
    const Json json = source.ReadJson();
    // The size is checked before begin() and front(), which need an element. For {"Enemy":
    // {"Speed": 1}}, Enemy is looked up as the class and {"Speed": 1} becomes its fields.
    const ClassInfo* type =
        json.is_object() && json.size() == 1 ? Registry::Global().Find(json.begin().key()) : nullptr;
    // New is called below, so a class that has none is refused here like an unknown one.
    if (!type || !type->New || !type->IsA(ClassOf<DataAsset>()))
        throw FormatError("Expected an object whose one key is the name of a data-asset class.");
    Ref<Object> asset = Object::Collectable(type->New());
    source.ReadFields(asset, json.front());
    return asset;
}

Ref<Object> ImportScene(const AssetSource& source)
{
    Json json = source.ReadJson();
    if (!json.contains("objects") || json.size() != 1)
        throw FormatError("Expected an object whose one key is \"objects\".");
    // The scene's roots become the children of one template, which is named after the file since
    // this JSON has no "name". The temporary JSON lives until Read returns, as it must: the reader
    // keeps pointers into it.
    return New<SceneAsset>(TemplateReader::Read(source, {{"children", std::move(json["objects"])}}));
}

} // namespace

void RegisterAssetBindings(Registry& registry)
{
    registry.Include(RegisterObjectBindings);
    registry.Object<Asset>("Zeph.Engine.Asset");
    registry.Object<DataAsset, Asset>("Zeph.Engine.DataAsset");
    registry.Object<SceneAsset, Asset>("Zeph.Engine.SceneAsset");
    registry.Object<TextAsset, Asset>("Zeph.Engine.TextAsset")
        .Property("Text", &TextAsset::Text)
        .Property("Bytes", &TextAsset::Data);

    registry.Static("Zeph.Engine.Assets")
        .Method("LoadScene", &Assets::LoadScene, {"path", "mode = Single"})
        .Method("UnloadUnused", &Assets::UnloadUnused)
        .Method("LoadBuiltIn",
            [](const ClassInfo& type, const String& path) { return BuiltInAssets::Load(type, path); }, {"path"})
        .Generic();

    AssetImporters::Add<SceneObject>({".prefab"},
        [](const AssetSource& source) -> Ref<Object> { return TemplateReader::Read(source, source.ReadJson()); });
    AssetImporters::Add<SceneAsset>({".scene"}, ImportScene);
    AssetImporters::Add<DataAsset>({".asset"}, ImportDataAsset);
    AssetImporters::Add<TextAsset>({".txt", ".json", ".csv", ".xml", ".bytes", ".dll"},
        [](const AssetSource& source) -> Ref<Object> { return New<TextAsset>(source.Data()); });
}

} // namespace Zeph::Engine
