/*
 * Finds assets in a zip archive by name or path, imports them on demand and remembers the results.
 * The constructor builds two indexes from lower-case keys to entry numbers. The load methods go
 * through LoadFirst to Import, which picks an importer by extension and type and consults the
 * cache, and on to RunImporter when nothing is cached. Importers may load further assets, so these
 * methods can be entered again before the first import has ended.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Error.h"
#include "base/Path.h"
#include "engine/assets/AssetImporters.h"
#include "engine/reflect/Registry.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

// Allocated once and not deleted, so no destructor releases the bundles while the program's static
// objects are torn down.
auto& openBundles = *new std::vector<Ref<AssetBundle>>();

String ToKey(StringView text)
{
    String key;
    for (const char16_t unit : text)
        key += unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
    return key;
}

} // namespace

AssetBundle::AssetBundle(ZipArchive archive) : _archive(std::move(archive))
{
    for (int i = 0; i < std::ssize(_archive->Entries()); ++i) {
        const String& fileName = _archive->Entries()[i].Name;
        // "UI/Icon.PNG" is filed under the path "ui/icon" and the name "icon". Files that differ
        // only in extension or folder can share a key, so a key leads to a list, in archive order.
        const String path = ToKey(fileName.Remove(fileName.Length() - Path::GetExtension(fileName).Length()));
        _entriesByPath[path].push_back(i);
        _entriesByName[Path::GetFileName(path)].push_back(i);
    }
}

Ref<AssetBundle> AssetBundle::Open(const String& path, int64_t offset)
{
    ZipArchive archive = ZipArchive::Open(path, offset);
    archive.Verify();
    Ref<AssetBundle> bundle = new AssetBundle(std::move(archive));
    bundle->SetName(Path::GetFileNameWithoutExtension(path));
    openBundles.push_back(bundle);
    return bundle;
}

Ref<Object> AssetBundle::Load(StringArg name, const ClassInfo& type)
{
    return LoadFirst(_entriesByName, name, type);
}

Ref<Object> AssetBundle::LoadByPath(StringArg path, const ClassInfo& type)
{
    return LoadFirst(_entriesByPath, path, type);
}

Ref<Object> AssetBundle::LoadFromAny(StringArg path, const ClassInfo& type)
{
    // By index: an import may open the bundle of built-in assets.
    for (size_t i = 0; i < openBundles.size(); ++i) {
        if (Ref<Object> asset = openBundles[i]->LoadByPath(path, type))
            return asset;
    }
    return nullptr;
}

void AssetBundle::Unload(bool unloadLoadedObjects)
{
    // The cache is emptied before anything is destroyed, so the loop does not walk a map that
    // destruction might change.
    for (const auto& [slot, asset] : std::exchange(_loaded, {})) {
        if (unloadLoadedObjects)
            DestroyImmediate(asset);
    }
    DestroyImmediate(this);
}

void AssetBundle::ReleaseUnused()
{
    // One count is the asset's own and one is its bundle's.
    for (const Ref<AssetBundle>& bundle : openBundles)
        std::erase_if(
            bundle->_loaded, [](const auto& loaded) { return !loaded.second || loaded.second.Handle()->Count <= 2; });
}

void AssetBundle::OnDestroy()
{
    std::erase(openBundles, Ref(this));
    _entriesByName.clear();
    _entriesByPath.clear();
}

Ref<Object> AssetBundle::LoadFirst(const StringMap<std::vector<int>>& index, StringArg key, const ClassInfo& type)
{
    const auto found = index.find(ToKey(key));
    if (found == index.end())
        return nullptr;
    // Iterates over a copy, because an import runs other code and OnDestroy clears the indexes. An
    // entry that gives nothing of the wanted type is passed over for the next one.
    for (const int entry : std::vector(found->second)) {
        if (Ref<Object> asset = Import(entry, type))
            return asset;
    }
    return nullptr;
}

Ref<Object> AssetBundle::Import(int entry, const ClassInfo& type)
{
    const AssetImporter* importer =
        AssetImporters::Find(ToKey(Path::GetExtension(_archive->Entries()[entry].Name)), type);
    if (!importer)
        return nullptr;
    // The importer is part of the key, so one file can give several assets, one per importer. An
    // empty slot, or one whose asset was destroyed, is imported again.
    Ref<Object> asset = _loaded[{entry, importer}];
    if (!asset) {
        asset = RunImporter(entry, *importer);
        // Looked up anew rather than through a reference kept from above, since the import may
        // have changed the map.
        _loaded[{entry, importer}] = asset;
    }
    // The importer's class may be broader than what the file turned out to hold, so the actual
    // class is checked.
    return asset && Registry::Global().ClassOf(*asset).IsA(type) ? asset : nullptr;
}

Ref<Object> AssetBundle::RunImporter(int entry, const AssetImporter& importer)
{
    const String& fileName = _archive->Entries()[entry].Name;
    // The pair is compared, not the entry alone, so a file may ask for itself through a different
    // importer.
    if (std::count(_importing.begin(), _importing.end(), std::pair(entry, &importer)) > 0)
        throw InvalidDataError(fileName + " refers back to itself.");

    _importing.emplace_back(entry, &importer);
    try {
        const AssetSource source(*this, entry, fileName, _archive->Read(entry));
        Ref<Object> asset = importer.Import(source);
        if (asset && asset->Name().IsEmpty())
            asset->SetName(source.Name());
        _importing.pop_back();
        return asset;
    } catch (const std::exception& exception) {
        _importing.pop_back();
        // Each enclosing import puts its file name in front, so a failure in a nested file reads
        // as the chain of files that led to it.
        throw InvalidDataError(fileName + ": " + Error::From(exception).Message());
    }
}

} // namespace Zeph::Engine
