#pragma once

#include "base/StringMap.h"
#include "engine/object/Object.h"
#include "resources/bundles/ResTypeEnum.h"

#include <optional>

namespace Zeph {

namespace Engine {
class AssetBundle;
class SceneObject;
struct ClassInfo;
} // namespace Engine

/// What the cache holds for an asset, or for an open scene bundle.
struct AssetResInfo {
    /// Both null for a scene bundle.
    Engine::Ref<Engine::Object> Asset;
    const Engine::ClassInfo* Class = nullptr;
    /// The bundle that this entry keeps open.
    String BundleName;
    /// Whether it keeps the dependency bundles of its key open too.
    bool IsCheckBundle = false;
};

/// The tables and caches of the resource manager, and the rules that name bundles. The rules are a file format: the
/// packing tool applies this same code. Main thread only.
///
/// An asset's key is its path with the ASCII capitals lowered. No naming function allocates: each returns a view of one
/// of a few buffers, valid until the next call that writes that buffer, so copy a name to keep it.
namespace ZpResData {

constexpr StringView BundleSuffix = u".zbundle";
/// The name of the manifest and of its bundle.
constexpr StringView ManifestName = u"resloadmanifest";
/// Opened at initialisation and never swept.
constexpr StringView ShaderBundleName = u"d_shader";

/// Bundles opened in this frame.
inline int BundleLoadCount = 0;
/// Frames from the first unload request to the sweep; 0 or less suspends sweeping.
inline int DoUnloadFrameCount = 3000;
/// Whether bundle files begin with the header that is skipped.
inline bool UsingEncrypt = true;
/// Whether '/' becomes '_' in bundle names.
inline bool BundleNameFix = true;

/// By scene name, the dependency bundles that are still to be opened.
extern StringMap<std::vector<String>> BundleRequestDict;
/// By key; a scene bundle by its name.
extern StringMap<AssetResInfo> CachedAsset;
extern StringMap<Engine::Ref<Engine::SceneObject>> CachedGameObject;
extern StringMap<Engine::Ref<Engine::AssetBundle>> CachedBundle;

// The manifest's tables.
extern StringMap<String> AssetBundleNameDict;
extern StringMap<String> SpriteBundleNameDict;
extern StringMap<std::vector<String>> AssetDepsDict;
extern StringMap<std::vector<String>> GameObjectDepsDict;
/// By the engine's class name.
extern StringMap<int> TypePackNumDict;

// These write the key buffer.
StringView GetToLowerAssetName(StringView assetName);
/// Writes the file buffer too. An id that is not positive is written as 0.
StringView GetToLowerAssetNameWithId(StringView assetName, int id);
StringView GetToLowerAssetNameWithSuffix(StringView assetName, StringView suffix);
StringView GetLangAssetName(StringView langCode, StringView assetName);

// These write the bundle-name buffer.
StringView GetFixBundleName(StringView bundleName);
StringView GetSceneBundleName(StringView assetName);
StringView GetPfbBundleName(StringView assetName);
StringView GetAssetPathBundleName(StringView assetName);
StringView GetToLowerTypeName(StringView typeName);
/// Writes the file buffer too.
StringView GetTypeBundleName(StringView typeName, int64_t ti);
/// The final name of the bundle that holds a key when it is loaded as `type`: the manifest's entry, else its type pack,
/// else its folder's bundle. Writes the file buffer too.
StringView GetAssetBundleName(StringView key, const Engine::ClassInfo& type);
/// Nothing for a path that names no file in a bundle folder.
std::optional<StringView> FilePath2BundleName(StringView filePath);

/// An asset's name inside its bundle. Writes the file buffer.
StringView GetAssetFile(StringView assetName);

/// A bundle's file in the writable and in the read-only directory; each has a buffer of its own.
StringView GetWritePath(StringView bundleName);
StringView GetReadPath(StringView bundleName);

uint64_t GetHeadOffset(StringView bundleName);
int GetHashCode(StringView assetName);
/// The engine's class name for a type; empty for a value that stands for none.
StringView Enum2Type(ResTypeEnum e);

} // namespace ZpResData
} // namespace Zeph
