/*
 * Checks how asset paths become cache keys, bundle names and file paths, and in which order the
 * tables filled from the manifest decide on a bundle. Most checks call the ZpResData functions
 * directly; one test sets the shared tables by hand, and another feeds faulty lists to
 * ZpResManifest::Init.
 */
#include "ResourcesTest.h"
#include "resources/bundles/ZpResManifest.h"
#include "support/AllocationCounter.h"

namespace Zeph {
namespace {

using namespace ZpResData;
using namespace testing;
using BundleNaming = ResourcesTest;

Engine::ClassInfo Class(const char* name)
{
    return {.Name = name};
}

TEST_F(BundleNaming, BuildsKeysAndNamesOfAnyLength)
{
    // Just A to Z are lowered. Ä stays, and so do @ and [, the neighbours of A and Z in ASCII.
    EXPECT_EQ(String(GetToLowerAssetName(u"UI/Ä@[Z")), "ui/Ä@[z");
    EXPECT_EQ(String(GetToLowerAssetNameWithId(u"Hero", 120)), "hero120");
    // A negative id counts as 0.
    EXPECT_EQ(String(GetToLowerAssetNameWithId(u"Hero", -5)), "hero0");
    EXPECT_EQ(String(GetLangAssetName(u"EN", u"Flag")), "en/flag");
    EXPECT_EQ(String(GetAssetFile(u"a/b/")), "");
    EXPECT_EQ(String(GetAssetPathBundleName(u"/icon")), "o/resourcesab");
    EXPECT_EQ(String(FilePath2BundleName(u"x/AssetBundle/lang/en.zbundle").value()), "lang/en");
    // Refused in turn: nothing before the AssetBundle folder, no extension, the extension before
    // the folder, and an empty name.
    for (const StringView path :
        {u"/AssetBundle/a.zbundle", u"x/AssetBundle/a", u"a.zbundle/AssetBundle/b", u"x/AssetBundle/.zbundle"})
        EXPECT_FALSE(FilePath2BundleName(path)) << String(path);
    EXPECT_EQ(GetHeadOffset(ManifestName), 23U);

    // With 300 characters in the folder name, the steps from the inside out are: lower the path,
    // take its folder as "o/xxx…", mark it as a prefab's with p, turn slashes into underscores,
    // and add folder and extension.
    const String name = String::Repeat(u'x', 300);
    EXPECT_EQ(String(GetReadPath(
                  GetFixBundleName(GetPfbBundleName(GetAssetPathBundleName(GetToLowerAssetName(name + "/A")))))),
        _content.ReadOnlyDir() + "/AssetBundle/p_o_" + name + ".zbundle");
}

TEST_F(BundleNaming, TheManifestComesBeforeTypePacksAndThoseBeforeFolders)
{
    SpriteBundleNameDict["a/icon"] = "atlas/a";
    // An empty entry sends an asset to its folder's bundle even if its type has packs, as
    // "a/b/blank" shows below.
    AssetBundleNameDict = {{"a/icon", "listed/a"}, {"a/b/blank", ""}};
    TypePackNumDict = {{"Texture2D", 4}, {"DataAsset", 1}, {"Mesh", 0}};
    const Engine::ClassInfo sprite = Class("Sprite");
    const Engine::ClassInfo texture = Class("Texture2D");

    EXPECT_EQ(String(GetAssetBundleName(u"a/icon", sprite)), "atlas_a");
    EXPECT_EQ(String(GetAssetBundleName(u"a/icon", texture)), "listed_a");
    EXPECT_EQ(String(GetAssetBundleName(u"a/b/blank", texture)), "o_a_b");
    EXPECT_EQ(String(GetAssetBundleName(u"mesh", Class("Mesh"))), "o_resourcesab");
    // The manifest's class counts as a DataAsset, and a type with a single pack gets no number.
    EXPECT_EQ(String(GetAssetBundleName(u"x", Engine::ClassOf<ZpResManifest>())), "dataasset");
    // A sprite that is not listed uses the packs of Texture2D. The number is the hash % 4 + 4: "c"
    // hashes to 99, which gives 3 + 4 = 7.
    EXPECT_EQ(String(GetAssetBundleName(u"c", sprite)), "texture2d7");
    EXPECT_EQ(GetHashCode(u"polygenelubricants"), INT32_MIN);
    // INT32_MIN % 4 is 0, which gives pack 4. The next name hashes one higher, and its remainder
    // of -3 gives pack 1. Negative hashes thus use packs 1 to 4.
    EXPECT_EQ(String(GetAssetBundleName(u"polygenelubricants", texture)), "texture2d4");
    EXPECT_EQ(String(GetAssetBundleName(u"polygenelubricantt", texture)), "texture2d1");

    // Called once before counting starts, so that what the first use allocates is not counted.
    GetWritePath(u"");
    const Testing::AllocationCounter allocations;
    GetWritePath(GetAssetBundleName(GetToLowerAssetNameWithId(u"Some/Folder/With/An/Icon", 12), texture));
    GetAssetFile(GetLangAssetName(u"zh_cn", u"Some/Folder/With/An/Icon"));
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(BundleNaming, ABadManifestStopsAtItsFirstFault)
{
    const auto manifest = Engine::New<ZpResManifest>();
    // Names and bundles alternate in one flat list. The second "a" is a duplicate, so Init throws
    // there, keeps the first pair and does not reach "b".
    manifest->AssetBundleNameInfo = {"a", "1", "a", "2", "b", "3"};
    EXPECT_THAT([&] { manifest->Init(); }, ThrowsMessage<ArgumentError>(HasSubstr("AssetBundleNameInfo")));
    EXPECT_THAT(AssetBundleNameDict, ElementsAre(Pair("a", "1")));
    manifest->AssetBundleNameInfo = {"odd"};
    EXPECT_THROW(manifest->Init(), IndexError);
    // Emptied so that Init gets past this list to the hash lists. There a parameter without a type
    // at its index fails, and so does a type outside the known range.
    manifest->AssetBundleNameInfo = {};
    manifest->HashParams = {1};
    EXPECT_THROW(manifest->Init(), IndexError);
    manifest->HashTypes = {ResTypeEnum{16}};
    EXPECT_THROW(manifest->Init(), ArgumentError);
}

} // namespace
} // namespace Zeph
