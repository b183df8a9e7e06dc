/*
 * Assigns each asset to a bundle and derives the manifest from the result. The constructor first
 * fills the tables of ZpResData from the rules, then places the files by asking BundleOf, which
 * relies on those tables. Manifest writes out the same tables, together with the bundles that each
 * asset needs besides its own. The tables are shared state outside the plan, while the plan itself
 * keeps pointers into the content, which must outlive it unchanged.
 */
#include "BundlePlan.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Path.h"
#include "engine/assets/SceneAsset.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassOf.h"
#include "resources/bundles/ZpResData.h"

namespace Zeph::Pack {
namespace {

using namespace Engine;
using namespace ZpResData;

/// A language's templates are loaded like its other assets.
bool IsTemplate(const AssetFile& file)
{
    return file.Class == &ClassOf<SceneObject>() && file.Language.IsEmpty();
}

bool IsScene(const AssetFile& file)
{
    return file.Class == &ClassOf<SceneAsset>();
}

// A missing section counts as an empty one, so each section of the rules is optional.
Json Section(const Json& rules, const char* name)
{
    const Json section = rules.value(name, Json::object());
    if (!section.is_object())
        throw FormatError(Format("pack.json: \"{0}\" must be a JSON object.", name));
    return section;
}

/// The bundle of the first rule of a section whose prefix the key has.
std::optional<String> BundleByPrefix(const Json& rules, const char* sectionName, const String& key)
{
    const Json section = Section(rules, sectionName);
    for (const auto& [prefix, bundle] : section.items()) {
        if (!bundle.is_string())
            throw FormatError(Format("pack.json: \"{0}\" must name a bundle.", prefix));
        // The prefix goes through the same conversion as the keys, so its case in pack.json does
        // not matter. It need not end at a slash: "UI/Icon" also takes "ui/icons/a".
        if (key.StartsWith(GetToLowerAssetName(String(prefix))))
            return bundle.get<String>();
    }
    return std::nullopt;
}

// Gives one flat array in which keys and bundles alternate: a to x and b to y become ["a", "x",
// "b", "y"]. The copy into a std::map sorts the keys, so the output does not depend on the order
// within the table.
Json Pairs(const StringMap<String>& table)
{
    Json pairs = Json::array();
    for (const auto& [key, bundle] : std::map(table.begin(), table.end()))
        pairs.insert(pairs.end(), {Json(key), Json(bundle)});
    return pairs;
}

} // namespace

BundlePlan::BundlePlan(const Content& content) : _content(content)
{
    ReadTypePacks();
    for (const auto& [name, file] : content.Assets) {
        // Keys lack the extension, so "ui/a.png" and "ui/a.json" are both found under "ui/a".
        // Hence the multimap.
        _filesByKey.emplace(file.Key, &file);
        if (!IsTemplate(file) && !IsScene(file))
            ListExplicitBundle(file);
    }
    // The index alone creates the entry, so the shader bundle is written even when it has no
    // files.
    _bundles[ShaderBundleName];
    // This needs a loop of its own, after the tables are complete, because BundleOf looks up
    // entries that ListExplicitBundle makes.
    for (const auto& [name, file] : content.Assets)
        Place(file);
}

void BundlePlan::ReadTypePacks()
{
    const Json section = Section(_content.Rules, "typePacks");
    for (const auto& [name, count] : section.items()) {
        // The check against INT32_MAX comes before the conversion to int, which could otherwise
        // cut a large count. Negative numbers and fractions fail is_number_unsigned.
        const std::optional<int64_t> type = ClassOf<ResTypeEnum>().EnumeratorValue(String(name));
        if (!type || !count.is_number_unsigned() || count > INT32_MAX)
            throw FormatError(Format("pack.json: \"{0}\" must be an asset type with a number of packs.", name));
        TypePackNumDict[Enum2Type(static_cast<ResTypeEnum>(*type))] = count.get<int>();
    }
}

void BundlePlan::ListExplicitBundle(const AssetFile& file)
{
    const bool isImage = file.Class->Name == Enum2Type(ResTypeEnum::Texture2D);
    const std::optional<String> atlas = isImage ? BundleByPrefix(_content.Rules, "atlases", file.Key) : std::nullopt;
    // The first case that fits wins: language, shader, atlas, then bundle prefix. An atlas image
    // enters both tables. A file that fits none gets no entry, and its name is left to
    // GetAssetBundleName.
    if (!file.Language.IsEmpty())
        AssetBundleNameDict[file.Key] = "lang/" + file.Language;
    else if (file.Class->Name == Enum2Type(ResTypeEnum::Shader))
        AssetBundleNameDict[file.Key] = ShaderBundleName;
    else if (atlas)
        AssetBundleNameDict[file.Key] = SpriteBundleNameDict[file.Key] = *atlas;
    else if (const std::optional<String> bundle = BundleByPrefix(_content.Rules, "bundles", file.Key))
        AssetBundleNameDict[file.Key] = *bundle;
}

String BundlePlan::BundleOf(const AssetFile& file) const
{
    if (IsScene(file))
        return GetFixBundleName(GetSceneBundleName(file.Key));
    if (IsTemplate(file))
        return GetFixBundleName(GetPfbBundleName(file.Key));
    // The lookup with at relies on ListExplicitBundle having listed each file with a language.
    return file.Language.IsEmpty() ? String(GetAssetBundleName(file.Key, *file.Class))
                                   : AssetBundleNameDict.at(file.Key);
}

// Files clash when class and file name agree, whatever their directories: "a/icon.png" and
// "b/icon.png" cannot share a bundle, but an image and a text named "icon" can.
void BundlePlan::Place(const AssetFile& file)
{
    const String bundle = BundleOf(file);
    for (const AssetFile* other : _bundles[bundle]) {
        if (other->Class == file.Class && Path::GetFileName(other->Key) == Path::GetFileName(file.Key))
            throw InvalidDataError(
                Format("{0} and {1} would have one name in the bundle {2}.", other->Source, file.Source, bundle));
    }
    _bundles[bundle].push_back(&file);
}

void BundlePlan::CollectDependencies(
    const AssetFile& file, std::set<String>& visitedKeys, std::set<String>& bundles) const
{
    for (const String& key : file.References) {
        if (!_filesByKey.contains(key))
            throw InvalidDataError(Format("{0} refers to \"{1}\", which does not exist.", file.Source, key));
        // Each key is followed once, which ends cycles. If A refers to B and B to A, the walk from
        // A enters B, then A, and stops at B. A's own bundle is then in the result, and
        // DependencyRecords takes it out.
        if (!visitedKeys.insert(key).second)
            continue;
        for (auto [found, end] = _filesByKey.equal_range(key); found != end; ++found) {
            bundles.insert(BundleOf(*found->second));
            CollectDependencies(*found->second, visitedKeys, bundles);
        }
    }
}

Json BundlePlan::DependencyRecords(bool ofTemplates) const
{
    std::map<String, std::set<String>> bundlesByName;
    for (const auto& [name, file] : _content.Assets) {
        if (IsTemplate(file) != ofTemplates)
            continue;
        // Both sets start empty for each file, since a key visited for one file must still count
        // for the next.
        std::set<String> visitedKeys;
        std::set<String> bundles;
        CollectDependencies(file, visitedKeys, bundles);
        bundles.erase(BundleOf(file));
        // A scene is recorded under its bundle's name, other files under their key. Files that
        // share a key have their bundles merged into one record, and a file that needs no other
        // bundle adds nothing.
        if (!bundles.empty())
            bundlesByName[IsScene(file) ? BundleOf(file) : file.Key].merge(bundles);
    }

    Json records = Json::array();
    for (const auto& [name, bundles] : bundlesByName)
        records.push_back({{"AssetName", name}, {"DepBundleNames", bundles}});
    return records;
}

Json BundlePlan::Manifest() const
{
    Json fields = {{"AssetBundleNameInfo", Pairs(AssetBundleNameDict)},
        {"SpriteBundleNameInfo", Pairs(SpriteBundleNameDict)}, {"GameObjectDepsInfo", DependencyRecords(true)},
        {"AssetDepsInfo", DependencyRecords(false)}};
    // HashTypes and HashParams are parallel arrays, so both must be filled in the same pass.
    // Without type packs neither field exists.
    const Json typePacks = Section(_content.Rules, "typePacks");
    for (const auto& [name, count] : typePacks.items()) {
        fields["HashTypes"].push_back(name);
        fields["HashParams"].push_back(count);
    }
    return {{"ZpResManifest", fields}};
}

} // namespace Zeph::Pack
