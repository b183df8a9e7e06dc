#pragma once

#include "base/StringMap.h"
#include "base/ZipArchive.h"
#include "engine/object/Object.h"

#include <map>
#include <optional>

namespace Zeph::Engine {

struct AssetImporter;
struct ClassInfo;

/// A zip archive of asset files, each under its path. An asset is imported when it is first asked for, and the same one
/// is given for as long as the bundle is open. Names and paths have no extension, and the case of their ASCII letters
/// does not matter. Main thread only.
class AssetBundle : public Object {
public:
    /// Opens the archive that starts `offset` bytes into a file. All of it is checked now: damage throws.
    static Ref<AssetBundle> Open(const String& path, int64_t offset = 0);

    /// All three give null when there is no such asset of that type, and throw an error that names the file when it is
    /// malformed. A name is the last part of a path.
    Ref<Object> Load(StringArg name, const ClassInfo& type);
    Ref<Object> LoadByPath(StringArg path, const ClassInfo& type);
    /// Searches every open bundle.
    static Ref<Object> LoadFromAny(StringArg path, const ClassInfo& type);

    /// Closes and destroys the bundle. What was loaded from it is destroyed too, or else lasts while it is referred to.
    void Unload(bool unloadLoadedObjects);

    /// Makes every open bundle let go of the assets that nothing else refers to.
    static void ReleaseUnused();

protected:
    void OnDestroy() override;

private:
    friend class AssetSource;

    explicit AssetBundle(ZipArchive archive);

    Ref<Object> LoadFirst(const StringMap<std::vector<int>>& index, StringArg key, const ClassInfo& type);
    Ref<Object> Import(int entry, const ClassInfo& type);
    Ref<Object> RunImporter(int entry, const AssetImporter& importer);

    std::optional<ZipArchive> _archive;
    StringMap<std::vector<int>> _entriesByName;
    StringMap<std::vector<int>> _entriesByPath;
    std::map<std::pair<int, const AssetImporter*>, Ref<Object>> _loaded;
    /// The imports under way, to catch files that refer to each other.
    std::vector<std::pair<int, const AssetImporter*>> _importing;
};

} // namespace Zeph::Engine
