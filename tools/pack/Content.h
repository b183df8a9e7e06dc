#pragma once

#include "base/Bytes.h"
#include "base/Json.h"

#include <map>
#include <optional>
#include <set>

namespace Zeph::Engine {
struct ClassInfo;
}

namespace Zeph::Pack {

/// One asset's file.
struct AssetFile {
    /// On disk.
    String Source;
    /// In its bundle: the asset's path and its extension.
    String EntryName;
    String Key;
    /// What its main importer gives.
    const Engine::ClassInfo* Class = nullptr;
    /// The code of the language it belongs to, or empty.
    String Language;
    /// The keys that it refers to.
    std::set<String> References;

    std::optional<String> MetaSource() const;
};

/// What the content folders hold, sorted by the kinds that docs/bundles.md describes. A later folder's file replaces an
/// earlier one's of the same path. An error names the file.
struct Content {
    void AddFolder(const String& folder);
    /// Adds a file as the asset of its own name; the script assembly brings its debug symbols when they lie beside it.
    void AddAsset(const String& file);

    /// Both by entry name in lower case.
    std::map<String, AssetFile> Assets;
    std::map<String, AssetFile> BuiltIn;
    /// The source of each plain file, by its path in the read-only directory.
    std::map<String, String> Files;
    /// The "pack.json" files and the "Files/settings.json" files, each laid over the one before.
    Json Rules = Json::object();
    Json Settings = Json::object();
};

} // namespace Zeph::Pack
