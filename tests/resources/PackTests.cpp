/*
 * Packs small content folders with the real packer and loads the result through ZPResources, so
 * the packer and the loader have to agree on names, formats and references. Each test adds source
 * files to _content, packs them and then looks at the bundles, the list of files or the loaded
 * assets. Where a bundle's name matters, it follows the rules that BundleNamingTests.cpp checks.
 */
#include "ResourcesTest.h"
#include "base/Base64.h"
#include "base/Crypto.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/scrolling/ScrollRect.h"
#include "engine/render/texture/Sprite.h"

#include <filesystem>

namespace Zeph {
namespace {

using namespace testing;
using Pack = ResourcesTest;

TEST_F(Pack, ListsItsFilesWithDigestsThatChangeOnlyWithTheirContent)
{
    _content.Add("A/Note.txt", "a");
    _content.Add("Gone.prefab", "{}");
    _content.Add("Files/cfg", "database");
    _content.Add("Files/settings.json", R"({"codecKey": "private"})");
    _content.Pack();
    // Packing again without the prefab must also delete the bundle that the first run wrote for
    // it.
    _content.Remove("Gone.prefab");
    _content.Pack();
    EXPECT_FALSE(File::Exists(ZpResData::GetReadPath(u"p_gone")));

    String expected;
    // Each line of the list holds path, MD5 digest and size. The content of Files lands at the top
    // level, so Files/cfg is listed as cfg, while settings.json is left out.
    for (const char* path :
        {"AssetBundle/d_shader.zbundle", "AssetBundle/o_a.zbundle", "AssetBundle/resloadmanifest.zbundle", "cfg"}) {
        const Bytes bytes = File::ReadAllBytes(_content.ReadOnlyDir() + '/' + path);
        expected += Format("{0}|{1}|{2}\n", path, Hex::Encode(Crypto::Md5(bytes)), bytes.size());
    }
    EXPECT_EQ(File::ReadAllText(_content.ReadOnlyDir() + "/_files.txt"), expected);

    // Neither the age of a source file nor the time zone may reach the packed bytes. FAR-13 is a
    // zone 13 hours ahead of UTC, since POSIX reverses the sign. The same list must come out in a
    // different target folder.
    std::filesystem::last_write_time(_content.Folder() / "content/A/Note.txt", {});
    setenv("TZ", "FAR-13", 1);
    _content.PackInto(_content.WritableDir());
    EXPECT_EQ(File::ReadAllText(_content.WritableDir() + "/_files.txt"), expected);
}

TEST_F(Pack, PutsAssetsWhereTheLoaderLooksUnderItsRules)
{
    _content.Add("pack.json", R"({"typePacks": {"TextAsset": 4}, "bundles": {"Tables/": "all/tables"}})");
    // Each file contains its own path, so a mix-up between the assets would show in the loaded
    // text.
    for (const char* path : {"Tables/Hero", "c", "polygenelubricantt"})
        _content.Add(path + std::string(".txt"), path);
    _content.PackInto(_content.ReadOnlyDir(), "--asset " + _content.Folder().Write("__Scripts.dll", "code"));

    for (const char* path : {"Tables/Hero", "c", "polygenelubricantt"})
        EXPECT_EQ(Text(path), path);
    // The folder rule wins over the type packs for Tables/Hero. The other two are spread by hash
    // over the 4 packs: "c" goes to 4 + 3 = 7 and "polygenelubricantt" to 4 - 3 = 1.
    EXPECT_THAT(OpenBundles(), ElementsAre("all_tables", "d_shader", "textasset1", "textasset7"));
    // This file lies outside the packed content and was named on the command line; it loads as
    // text under its name without the extension.
    EXPECT_EQ(Text("__Scripts"), "code");
}

TEST_F(Pack, AnImageInAnAtlasLoadsAsASprite)
{
    const Bytes onePixel =
        Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGP4DwABAQEAsTj2FAAAAABJRU5ErkJggg==");
    _content.Add("pack.json", R"({"atlases": {"UI/Icons/": "atlas/icons"}})");
    _content.Add("UI/Icons/Gold.png", std::string(AsText(onePixel)));
    _content.Pack();
    // The key is in lower case, but the asset keeps the spelling of its file name.
    EXPECT_EQ(ZPResources::Load<Engine::Sprite>("ui/icons/gold")->Name(), "Gold");
    EXPECT_THAT(OpenBundles(), ElementsAre("atlas_icons", "d_shader"));
    EXPECT_FALSE(ZpResData::CachedAsset.at("ui/icons/gold").IsCheckBundle);
}

TEST_F(Pack, TakesTheReferencesThatLoadingResolves)
{
    // A graphic brings its RectTransform, which the template does not list.
    _content.Add("List.prefab", R"({"components": {"ScrollRect": {"Content": "View/Items"}, "Button": {"TargetGraphic":
        "View:Image"}}, "children": [{"name": "View", "components": {"Image": {}}, "children": [{"name": "Items",
        "components": {"Image": {}}}]}]})");
    _content.Pack();
    const Engine::Ref<Engine::SceneObject> list = ZPResources::LoadInstance("List");
    // A reference gives a path below the template's root, and may name a component after a colon.
    // Content resolves to the RectTransform of View/Items, and TargetGraphic to the Image on View.
    EXPECT_EQ(list->GetComponent<Engine::ScrollRect>()->Content->GetSceneObject()->Name(), "Items");
    EXPECT_EQ(list->GetComponent<Engine::Button>()->TargetGraphic()->GetSceneObject()->Name(), "View");
}

TEST_F(Pack, RefusesFaultyContentByNameAndWritesNothing)
{
    // Stays in place for all the cases. Slashes in bundle names become underscores, so A/B and A_B
    // both give o_a_b, which is the clash in the fourth case.
    _content.Add("A_B/Note.txt", "");
    // Each case has a path, its content and a pattern for the error, which must name the culprit.
    // The first six are a missing asset, broken JSON, an unknown extension, the clash of names, a
    // folder name with a space and an unknown type.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Card.prefab", Needing({"No/Such"}), "Card.prefab.*no/such"}, {"Card.prefab", "{,", "Card.prefab"},
        {"Card.psd", "", "Card.psd"}, {"A/B/Note.txt", "", "A/B/Note.txt.*o_a_b"},
        {"My Texts/Note.txt", "", "my texts"}, {"pack.json", R"({"typePacks": {"Txt": 1}})", "Txt"},
        // Loading these would fail for want of what their references name.
        {"Card.prefab", R"({"components": {"Hint": {"Text": "Body"}}, "children": [{"name": "Body"}]})",
            R"(Card.prefab: Card:Hint: Hint\.Text: "Body": there is no such Text)"},
        {"Card.prefab", R"({"children": [{"name": "B", "components": {"Hint": {"Text": "B:Image"}, "Image": {}}}]})",
            R"(Card/B:Hint: Hint\.Text: "B:Image": there is no such Text)"},
        {"City.scene", R"({"objects": [{"name": "A", "components": {"Hint": {"Text": "A/T"}}}]})",
            R"(City.scene: City/A:Hint: Hint\.Text: "A/T": there is no object at this path)"}};
    for (const auto& [path, content, expected] : cases) {
        _content.Add(path, content);
        EXPECT_THAT([&] { _content.Pack(); }, ThrowsMessage<Error>(ContainsRegex(expected)));
        // Removed again, so that the next case fails for its own reason and not for this one.
        _content.Remove(path);
    }
    // The target folder must not even have been created by one of the failed runs.
    EXPECT_FALSE(std::filesystem::exists(_content.ReadOnlyDir()));
}

} // namespace
} // namespace Zeph
