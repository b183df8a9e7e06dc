/*
 * Copies a manifest's lists into the lookup tables of ZpResData and stops with an exception at a
 * repeated key or at lists that do not match up. The name lists go first, then the dependencies,
 * then the pack counts, so an error in one list keeps the later ones out.
 */
#include "resources/bundles/ZpResManifest.h"

#include "base/Error.h"
#include "base/Format.h"
#include "resources/bundles/ZpResData.h"

namespace Zeph {
namespace {

template <class Value>
void Add(StringMap<Value>& table, const String& key, const Value& value, const char* field)
{
    if (!table.emplace(key, value).second)
        throw ArgumentError(Format("{0}: {1} lists \"{2}\" twice.", ZpResData::ManifestName, field, key));
}

void AddPairs(StringMap<String>& table, const std::vector<String>& pairs, const char* field)
{
    // An odd count shows only at the last key: with three strings the first pair is added, then i
    // = 2 has no partner and throws.
    for (size_t i = 0; i < pairs.size(); i += 2) {
        if (i + 1 == pairs.size())
            throw IndexError(Format("{0}: {1} names no bundle for \"{2}\".", ZpResData::ManifestName, field, pairs[i]));
        Add(table, pairs[i], pairs[i + 1], field);
    }
}

} // namespace

void ZpResManifest::Init() const
{
    using namespace ZpResData;
    AddPairs(AssetBundleNameDict, AssetBundleNameInfo, "AssetBundleNameInfo");
    AddPairs(SpriteBundleNameDict, SpriteBundleNameInfo, "SpriteBundleNameInfo");
    for (const ResDepInfo& info : GameObjectDepsInfo)
        Add(GameObjectDepsDict, info.AssetName, info.DepBundleNames, "GameObjectDepsInfo");
    for (const ResDepInfo& info : AssetDepsInfo)
        Add(AssetDepsDict, info.AssetName, info.DepBundleNames, "AssetDepsInfo");
    // HashParams sets the length, so a type without a number is passed over.
    for (size_t i = 0; i < HashParams.size(); ++i) {
        if (i >= HashTypes.size())
            throw IndexError(Format("{0}: HashTypes is shorter than HashParams.", ManifestName));
        if (Enum2Type(HashTypes[i]).empty())
            throw ArgumentNullError(Format("{0}: HashTypes[{1}] names no type.", ManifestName, i));
        Add(TypePackNumDict, Enum2Type(HashTypes[i]), HashParams[i], "HashTypes");
    }
}

} // namespace Zeph
