/*
 * Turns an asset's path into a key, and the key and its class into the name of the bundle that
 * holds it and the bundle's file path. GetAssetBundleName tries the manifest's tables, then the
 * type packs, then the folder, and passes the result through GetFixBundleName. Names are built in
 * three shared buffers, for the key, the bundle name, and the digits or file name. As these are
 * separate, a key stays valid while its bundle name is built, but the next key overwrites it.
 */
#include "resources/bundles/ZpResData.h"

#include "base/Numeric.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/ClassInfo.h"
#include "resources/bundles/NoGcString.h"
#include "resources/paths/FileStrategy.h"

namespace Zeph::ZpResData {

using namespace NoGcString;

namespace {

/// Longer names make their buffer grow.
constexpr size_t NameCapacity = 100;
constexpr StringView BundleFolder = u"/AssetBundle/";
constexpr uint64_t HeaderPadding = 8;

Buffer noGcAssetName(NameCapacity, u'\0');
Buffer noGcBundleName(NameCapacity, u'\0');
Buffer noGcAssetFile(NameCapacity, u'\0');

class PathBuffer {
public:
    explicit PathBuffer(const String& directory) : _path((directory + BundleFolder).View()), _prefixLength(_path.size())
    {
        // Room for a name of the usual length, so that For can swap names behind the fixed
        // directory without reallocating.
        _path.reserve(_prefixLength + NameCapacity + BundleSuffix.size());
    }

    StringView For(StringView bundleName) { return Append(_path, _prefixLength, bundleName, BundleSuffix); }

private:
    Buffer _path;
    size_t _prefixLength;
};

std::optional<StringView> Lookup(const StringMap<String>& table, StringView key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional(found->second.View());
}

StringView PackTypeOf(const Engine::ClassInfo& type)
{
    // A class derived from DataAsset counts as DataAsset and shares its packs; a sprite counts as
    // Texture2D.
    for (const Engine::ClassInfo* ancestor = &type; ancestor; ancestor = ancestor->Base) {
        if (ancestor->Name == Enum2Type(ResTypeEnum::ScriptableObject))
            return ancestor->Name;
    }
    return type.Name == Enum2Type(ResTypeEnum::Sprite) ? Enum2Type(ResTypeEnum::Texture2D) : type.Name.View();
}

/// Empty for a type that is not spread over packs.
StringView GetTypePackName(StringView key, const Engine::ClassInfo& type)
{
    const auto found = TypePackNumDict.find(PackTypeOf(type));
    if (found == TypePackNumDict.end() || found->second < 1)
        return {};
    const int64_t count = found->second;
    // With 4 packs, a hash of 7 gives 4 + 3 = 7 and a hash of -7 gives 4 - 3 = 1; a single pack
    // has no number.
    const StringView stem = GetToLowerTypeName(found->first);
    // The remainder keeps the hash's sign, so the packs are numbered from 1 to 2n - 1.
    return count == 1 ? stem : GetTypeBundleName(stem, count + GetHashCode(key) % count);
}

} // namespace

StringMap<std::vector<String>> BundleRequestDict;
StringMap<AssetResInfo> CachedAsset;
StringMap<Engine::Ref<Engine::SceneObject>> CachedGameObject;
StringMap<Engine::Ref<Engine::AssetBundle>> CachedBundle;
StringMap<String> AssetBundleNameDict;
StringMap<String> SpriteBundleNameDict;
StringMap<std::vector<String>> AssetDepsDict;
StringMap<std::vector<String>> GameObjectDepsDict;
StringMap<int> TypePackNumDict;

StringView GetToLowerAssetName(StringView assetName)
{
    return ToLower(noGcAssetName, assetName);
}

StringView GetToLowerAssetNameWithId(StringView assetName, int id)
{
    return ToLower(noGcAssetName, assetName, NumToStr(noGcAssetFile, id));
}

StringView GetToLowerAssetNameWithSuffix(StringView assetName, StringView suffix)
{
    return ToLower(noGcAssetName, assetName, suffix);
}

StringView GetLangAssetName(StringView langCode, StringView assetName)
{
    // For "en" and "UI/Title" the buffer holds "/UI/Title", then "en/UI/Title", and is lowered in
    // place last.
    Append(noGcAssetName, 0, u"/", assetName);
    return ToLower(noGcAssetName, Append(noGcAssetName, 0, langCode, noGcAssetName));
}

StringView GetFixBundleName(StringView bundleName)
{
    return BundleNameFix ? ToFix(noGcBundleName, bundleName) : bundleName;
}

StringView GetSceneBundleName(StringView assetName)
{
    return Append(noGcBundleName, 0, u"s_", assetName);
}

StringView GetPfbBundleName(StringView assetName)
{
    return Append(noGcBundleName, 0, u"p/", assetName);
}

StringView GetAssetPathBundleName(StringView assetName)
{
    const auto slash = static_cast<int>(assetName.rfind(u'/'));
    // "ui/icons/a" has its last slash at 8, so units 0 to 7 give "o/ui/icons"; a name with no
    // slash, or with its only one at the start, gives "o/resourcesab".
    return Append(
        noGcBundleName, 0, u"o/", slash < 1 ? u"resourcesab" : SubString(noGcBundleName, assetName, 0, slash - 1));
}

StringView GetToLowerTypeName(StringView typeName)
{
    return ToLower(noGcBundleName, typeName);
}

StringView GetTypeBundleName(StringView typeName, int64_t ti)
{
    // typeName may be a view of this very buffer; its size outlasts the rewriting and marks where
    // the number goes.
    Append(noGcBundleName, 0, typeName);
    return Append(noGcBundleName, typeName.size(), NumToStr(noGcAssetFile, ti));
}

StringView GetAssetBundleName(StringView key, const Engine::ClassInfo& type)
{
    std::optional<StringView> name;
    // A sprite missing from the sprite table is still looked up among the assets. An empty name,
    // from a table entry or for a type without packs, falls through to the folder's bundle.
    if (type.Name == Enum2Type(ResTypeEnum::Sprite))
        name = Lookup(SpriteBundleNameDict, key);
    if (!name)
        name = Lookup(AssetBundleNameDict, key);
    if (!name)
        name = GetTypePackName(key, type);
    return GetFixBundleName(name->empty() ? GetAssetPathBundleName(key) : *name);
}

std::optional<StringView> FilePath2BundleName(StringView filePath)
{
    // As an int, rfind's npos is -1, so a missing folder or suffix fails the test below. In
    // "/data/AssetBundle/o_ui.zbundle" the folder is at 5, the name starts at 5 + 13 = 18 and the
    // suffix at 22, which leaves "o_ui".
    const auto folder = static_cast<int>(filePath.rfind(BundleFolder));
    const int start = folder + static_cast<int>(BundleFolder.size());
    const auto end = static_cast<int>(filePath.rfind(BundleSuffix));
    if (folder < 1 || start >= end)
        return std::nullopt;
    return SubString(noGcBundleName, filePath, start, end - 1);
}

StringView GetAssetFile(StringView assetName)
{
    const auto slash = static_cast<int>(assetName.rfind(u'/'));
    return slash < 0 ? assetName : SubString(noGcAssetFile, assetName, slash + 1);
}

StringView GetWritePath(StringView bundleName)
{
    // Built on the first call, so the directory is asked for once and kept from then on.
    static PathBuffer buffer(FileStrategy::WritableDir());
    return buffer.For(bundleName);
}

StringView GetReadPath(StringView bundleName)
{
    static PathBuffer buffer(FileStrategy::ReadOnlyDir());
    return buffer.For(bundleName);
}

uint64_t GetHeadOffset(StringView bundleName)
{
    return UsingEncrypt ? bundleName.size() + HeaderPadding : 0;
}

int GetHashCode(StringView assetName)
{
    // The result picks the type pack, so a change here would look for assets in other packs: "ab"
    // gives 97 * 31 + 98 = 3105. Overflow has to wrap, as it would be undefined in plain int
    // arithmetic.
    int hash = 0;
    for (const char16_t unit : assetName)
        hash = WrappingAdd(WrappingMultiply(hash, 31), unit);
    return hash;
}

StringView Enum2Type(ResTypeEnum e)
{
    // Indexed by the enum's value, which starts at 1, so the first slot is blank and the order has
    // to follow ResTypeEnum. A negative value becomes a huge index and gives the empty name.
    static constexpr StringView ClassNames[] = {u"", u"Object", u"Shader", u"Texture2D", u"RenderTexture", u"AudioClip",
        u"Mesh", u"TextAsset", u"SceneObject", u"AnimationClip", u"AnimatorController", u"Sprite", u"Material", u"Font",
        u"DataAsset", u"Flare"};
    return static_cast<size_t>(e) < std::size(ClassNames) ? ClassNames[static_cast<size_t>(e)] : u"";
}

} // namespace Zeph::ZpResData
