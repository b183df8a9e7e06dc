/*
 * Sorts the files of the content folders by their path and records for each asset its key, class,
 * language and references. AddFolder sends a file to the rules, the settings, the plain files or
 * one of the two asset maps; assets go through Add, which also checks the paths inside templates
 * and scenes. Calls must follow the folders' order, since entries replace earlier ones of the same
 * name. BundlePlan later resolves the collected references.
 */
#include "Content.h"

#include "TemplateCheck.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Path.h"
#include "engine/assets/AssetImporters.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "resources/bundles/ZpResData.h"
#include "resources/paths/ZpPath.h"

#include <algorithm>

namespace Zeph::Pack {
namespace {

using namespace Engine;

String KeyOf(const String& path)
{
    return ZpResData::GetToLowerAssetName(path);
}

// Takes the string "asset" of an object at any depth, and still searches the object's other
// values.
void CollectReferences(const Json& json, std::set<String>& keys)
{
    if (json.contains("asset") && json["asset"].is_string())
        keys.insert(KeyOf(json["asset"].get<String>()));
    // Iterating over a plain value such as a number yields that value itself, so without this
    // return the recursion would not end.
    if (!json.is_structured())
        return;
    for (const Json& child : json)
        CollectReferences(child, keys);
}

bool IsJson(const AssetFile& file)
{
    if (file.Class == &ClassOf<SceneObject>() || file.Class == &ClassOf<SceneAsset>() ||
        file.Class == &ClassOf<DataAsset>())
        return true;
    // Other kinds are judged by their first character after blanks. Text assets are left out, so a
    // text that happens to hold JSON adds no references.
    return file.Class != &ClassOf<TextAsset>() && File::ReadAllText(file.Source).TrimStart().StartsWith('{');
}

void Add(
    std::map<String, AssetFile>& assets, const String& source, const String& entryName, const String& language = {})
{
    const String extension = KeyOf(Path::GetExtension(entryName));
    const AssetImporter* importer = AssetImporters::Find(extension, ClassOf<Object>());
    if (!importer)
        throw NotSupportedError(source + ": no kind of asset has this extension.");

    // For "UI/Main.PNG" the key is "ui/main", while the map below files it under "ui/main.png".
    // References use the key, replacement uses the full name.
    AssetFile file{source, entryName, KeyOf(entryName.Remove(entryName.Length() - extension.Length())),
        &importer->Class(), language};
    if (IsJson(file)) {
        const Json json = ReadJsonFile(source);
        CollectReferences(json, file.References);
        if (file.Class == &ClassOf<SceneObject>())
            CheckPathReferences(source, json);
        else if (file.Class == &ClassOf<SceneAsset>() && json.is_object() && json.contains("objects"))
            CheckPathReferences(source, {{"children", json["objects"]}});
    }
    // This applies to each kind of asset, so an image can refer to others through its ".meta"
    // file.
    if (const std::optional<String> meta = file.MetaSource())
        CollectReferences(ReadJsonFile(*meta), file.References);
    assets[KeyOf(entryName)] = std::move(file);
}

// A ".meta" file is no asset of its own; its owner finds it through MetaSource. "CMakeLists.txt"
// is ignored only at the top of a folder.
bool IsIgnored(const String& path)
{
    return path == "CMakeLists.txt" || path.EndsWith(".md") || path.EndsWith(".meta") ||
        Path::GetFileName(path).StartsWith('.');
}

// The script assembly's debug symbols travel as a text asset beside it, so that its errors name file and line.

bool IsScriptSymbols(const String& path)
{
    const std::vector<String> files = ZpPath::SymbolFilesOf(String(ZpPath::HotfixDll));
    return std::ranges::find(files, path) != files.end();
}

// The entry name is fixed whatever the source is called, so there is one set of symbols at most
// and the last one added stays.
void AddScriptSymbols(std::map<String, AssetFile>& assets, const String& source)
{
    Add(assets, source, String(ZpPath::HotfixSymbolsName) + ".bytes");
}

void Overlay(Json& values, const String& source)
{
    const Json overrides = ReadJsonFile(source);
    if (!overrides.is_object())
        throw FormatError(source + ": expected a JSON object.");
    // A merge patch goes into nested objects, replaces arrays whole and removes a key whose new
    // value is null: {"a": {"x": null}} over {"a": {"x": 1, "y": 2}} leaves {"a": {"y": 2}}.
    values.merge_patch(overrides);
}

} // namespace

std::optional<String> AssetFile::MetaSource() const
{
    return File::Exists(Source + ".meta") ? std::optional(Source + ".meta") : std::nullopt;
}

void Content::AddFolder(const String& folder)
{
    for (const String& source : Directory::GetFiles(folder, Directory::Search::Recursive)) {
        const String path = source.Substring(folder.Length()).TrimStart('/');
        // "Lang/en/ui/a.png" becomes "en/ui/a.png". Without a slash IndexOf gives -1, and the path
        // stays whole.
        const String belowTop = path.Substring(path.IndexOf('/') + 1);
        if (IsIgnored(path))
            continue;
        // The order of the cases matters: "Files/settings.json" must be caught before the general
        // "Files/" case, which would copy it as a plain file.
        if (path == "pack.json")
            Overlay(Rules, source);
        else if (path == "Files/settings.json")
            Overlay(Settings, source);
        else if (path.StartsWith("Files/"))
            Files[belowTop] = source;
        else if (path.StartsWith("BuiltIn/"))
            Add(BuiltIn, source, belowTop);
        else if (path.StartsWith("Lang/") && belowTop.Contains('/'))
            Add(Assets, source, belowTop, KeyOf(belowTop.Split('/').front()));
        else if (IsScriptSymbols(path))
            AddScriptSymbols(Assets, source);
        else
            Add(Assets, source, path);
    }
}

void Content::AddAsset(const String& file)
{
    Add(Assets, file, Path::GetFileName(file));
    if (Path::GetFileName(file) != ZpPath::HotfixDll)
        return;
    for (const String& symbols : ZpPath::SymbolFilesOf(file)) {
        // The first symbol file that exists ends the search, since a second would replace it under
        // the same entry name.
        if (File::Exists(symbols))
            return AddScriptSymbols(Assets, symbols);
    }
}

} // namespace Zeph::Pack
