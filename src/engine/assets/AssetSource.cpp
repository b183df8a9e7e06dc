/*
 * Gives an importer its view of one file: the bytes, the settings beside it and the other assets
 * it refers to. ReadFields hands each reference to Resolve, which goes back into the bundle, so
 * reading one file can import others.
 */
#include "engine/assets/AssetSource.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Path.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/host/Log.h"
#include "engine/object/Component.h"
#include "engine/reflect/SavedValues.h"

namespace Zeph::Engine {

AssetSource::AssetSource(AssetBundle& bundle, int entry, String fileName, Bytes data)
    : _bundle(bundle), _entry(entry), _fileName(std::move(fileName)), _data(std::move(data))
{
}

String AssetSource::Name() const
{
    return Path::GetFileNameWithoutExtension(_fileName);
}

Json AssetSource::ReadJson() const
{
    return ParseJson(AsText(_data));
}

Json AssetSource::Meta() const
{
    const int meta = _bundle._archive->IndexOf(_fileName + ".meta");
    // For "icon.png" this reads "icon.png.meta"; without such a file the settings are an empty
    // object.
    Json settings = meta < 0 ? Json::object() : ParseJson(AsText(_bundle._archive->Read(meta)));
    if (!settings.is_object())
        throw FormatError("The .meta file must hold a JSON object.");
    return settings;
}

Ref<Object> AssetSource::As(const ClassInfo& type) const
{
    // Imports the same file as another type. The bundle caches that result as well, and throws if
    // it needs the importer that is already running.
    return _bundle.Import(_entry, type);
}

Ref<Object> AssetSource::Resolve(const Json& reference, const ClassInfo& type) const
{
    if (reference.is_null())
        return nullptr;
    // Components are not files of their own: the reference names a scene object, and the component
    // is taken from it.
    if (type.IsA(ClassOf<Component>())) {
        const Ref<SceneObject> root = Resolve<SceneObject>(reference);
        return root ? root->GetComponent(type) : nullptr;
    }

    const bool isBuiltIn = reference.contains("builtin");
    if (!isBuiltIn && !reference.contains("asset"))
        throw FormatError(R"(Expected {"asset": path} or {"builtin": name})");
    // When both keys are present, "builtin" wins.
    const auto path = reference[isBuiltIn ? "builtin" : "asset"].get<String>();
    Ref<Object> found = isBuiltIn ? BuiltInAssets::Load(type, path) : _bundle.LoadByPath(path, type);
    // The file's own bundle has been tried first, so its assets take precedence over those at the
    // same path in other open bundles.
    if (!found && !isBuiltIn)
        found = AssetBundle::LoadFromAny(path, type);
    // A missing asset is logged and left null, so the rest of the file still loads; a malformed
    // reference throws instead.
    if (!found)
        Log::Error(Format("{0}: the {1} \"{2}\" was not found", _fileName, type.Name, path));
    return found;
}

void AssetSource::ReadFields(const Ref<Object>& object, const Json& fields) const
{
    ReadSavedFields(
        *object, fields, [this](const Json& reference, const ClassInfo& type) { return Resolve(reference, type); });
}

} // namespace Zeph::Engine
