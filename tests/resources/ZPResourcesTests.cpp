/*
 * Covers loading through ZPResources: caching by key, the choice between downloaded and shipped
 * bundles, the delayed sweep of unused ones, queued scene loads, language assets and behaviour
 * when something is missing. Loading fills ZpResData's CachedAsset and CachedBundle; Unload gives
 * up an asset, and Update later closes the bundles that nothing cached needs. Many tests end by
 * checking the logged errors, since a load that returns null may or may not be meant to report it.
 */
#include "ResourcesTest.h"
#include "base/File.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "resources/pools/SimpleCounter.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace testing;
using Resources = ResourcesTest;

// Runs the per-frame work of the resources without stepping the engine, so thousands of frames can
// be counted quickly.
void Update(int frames = 1)
{
    for (int i = 0; i < frames; ++i)
        ZPResources::Update();
}

TEST_F(Resources, AnAssetIsCachedByItsKeyAlone)
{
    _content.Add("UI/Common/Note.txt", "note");
    _content.Pack();
    const Ref<TextAsset> note = ZPResources::Load<TextAsset>("ui/common/NOTE");
    EXPECT_EQ(note->Text(), "note");
    // The key is the path in lower case without the type, so a request for another type finds the
    // same entry.
    EXPECT_EQ(ZPResources::Load<Object>("UI/Common/Note"), note);
    EXPECT_THAT(OpenBundles(), ElementsAre("d_shader", "o_ui_common"));

    // Three misses at three stages: the cached asset has the wrong type, the bundle lacks the
    // asset, and the bundle itself does not exist. The id is part of the key, so Hero with 7 looks
    // for hero7.
    EXPECT_FALSE(ZPResources::Load<AudioClip>("UI/Common/Note", false));
    EXPECT_FALSE(ZPResources::Load<TextAsset>("UI/Common/Other", false));
    EXPECT_THAT([] { ZPResources::LoadPrefab("Hero", 7, true); },
        ThrowsMessage<Error>(StrEq("Can't load asset from Assets: hero7")));
    EXPECT_THAT(_log.Errors(),
        ElementsAre(
            "asset cache null:ui/common/note", "asset load4 null:ui/common/other:o_ui_common", "bundle null:p_hero7"));
}

TEST_F(Resources, ADownloadedBundleHidesTheShippedOneUnlessItIsDamaged)
{
    _content.Add("Note.txt", "old");
    _content.Pack();
    EXPECT_EQ(Text("Note"), "old");
    _content.Add("Note.txt", "new");
    _content.PackInto(_content.WritableDir());
    // Closes the open bundles, so that the next load has to choose a file again and finds the one
    // in the writable folder.
    ZpResUnit::UnloadAll(false);
    EXPECT_EQ(Text("Note"), "new");

    const String path = ZpResData::GetWritePath(u"o_resourcesab");
    const std::string whole(AsText(File::ReadAllBytes(path)));
    std::string corrupt = whole;
    // The name has 8 characters, so this flips a bit in the second byte after it. The length stays
    // the same, and just a check of the content can notice the damage.
    corrupt[whole.find("Note.txt") + 9] ^= 1;
    for (const std::string& damaged : {whole.substr(0, whole.size() - 5), corrupt, std::string()}) {
        File::WriteAllBytes(path, AsBytes(damaged));
        // Both the bundle and the asset must leave their caches, or the next load would be
        // answered from memory without reading the damaged file.
        ZpResUnit::UnloadBundleByFileName(path, false);
        ZPResources::Unload("Note");
        EXPECT_EQ(Text("Note"), "old");
    }
    EXPECT_THAT(_log.Errors(), IsEmpty());
}

TEST_F(Resources, TheSweepComesLateAndSparesWhatTheCachesNeed)
{
    _content.Add("UI/Card.prefab", Needing({"Inner"}));
    _content.Add("Inner.prefab", Needing({"A/Note"}));
    _content.Add("A/Note.txt", "a");
    _content.Add("B/Note.txt", "b");
    _content.Pack();
    const Ref<SceneObject> card = ZPResources::LoadInstance("UI/Card");
    EXPECT_EQ(card->GetComponent<Needs>()
                  ->Assets.at(0)
                  .As<SceneObject>()
                  ->GetComponent<Needs>()
                  ->Assets.at(0)
                  .As<TextAsset>()
                  ->Text(),
        "a");
    const Ref<TextAsset> note = ZPResources::Load<TextAsset>("B/Note");
    // The card's own bundle is no longer open, while those of the assets it refers to, directly or
    // through Inner, are.
    EXPECT_THAT(OpenBundles(), ElementsAre("d_shader", "o_a", "o_b", "p_inner"));

    ZPResources::Unload("b/NOTE");
    // The sweep needs more than 3000 counted frames. These 2000 count, the 5000 below with the
    // limit at 0 do not, and another 1000 reach exactly 3000, so the note is still there. One more
    // frame removes it.
    Update(2000);
    ZPResources::Unload("not cached");
    ZpResData::DoUnloadFrameCount = 0;
    Update(5000);
    ZpResData::DoUnloadFrameCount = 3000;
    Update(1000);
    EXPECT_TRUE(note);
    Update();
    EXPECT_FALSE(note);
    // The cached card still needs Inner and A/Note, so their bundles stay open while o_b is
    // closed.
    EXPECT_THAT(OpenBundles(), ElementsAre("d_shader", "o_a", "p_inner"));
    EXPECT_TRUE(ZPResources::LoadInstance("UI/", "Card"));

    ZPResources::Unload("UI/Card");
    Update(3001);
    EXPECT_THAT(OpenBundles(), ElementsAre("d_shader"));
    // Loads the card afresh after the sweep; its reference must resolve again to a live object.
    EXPECT_TRUE(ZPResources::LoadPrefab("UI/Card")->GetComponent<Needs>()->Assets.at(0));
    EXPECT_THAT(_log.Errors(), IsEmpty());
}

TEST_F(Resources, ScenesOpenSixBundlesAFrameAndCompleteInOrderEvenAfterAThrow)
{
    std::vector<std::string> notes;
    for (int i = 0; i < 8; ++i) {
        notes.push_back(std::to_string(i) + "/Note");
        _content.Add(notes.back() + ".txt", "");
    }
    _content.Add("Maps/Big.scene", R"({"objects":[)" + Needing(notes) + "]}");
    _content.Add("Small.scene", R"({"objects":[]})");
    _content.Pack();

    String order;
    // The exception leaves through Update, and must neither block the queue nor make this callback
    // run twice.
    ZPResources::LoadSceneAssetBundleAsyn("Maps/Big", [&] {
        order += "big ";
        throw Error("failed");
    });
    ZPResources::LoadSceneAssetBundleAsyn("Small", nullptr);
    ZPResources::LoadSceneAssetBundleAsyn("Small", [&] { order += "small"; });
    Update();
    // Six of the eight notes' bundles open in the first update. The other two follow in the
    // second, which then completes the scene and throws.
    EXPECT_EQ(OpenBundles().size(), 3U + 6);
    EXPECT_EQ(order, "");
    EXPECT_THROW(Update(), Error);
    // One update for each of the small scenes. They had to wait behind the big one, and the first
    // has no callback to run.
    Update(2);
    EXPECT_EQ(order, "big small");

    // An unload between the queued load and the scene's opening must not take away what the scene
    // needs.
    ZpResUnit::DoUnload();
    Assets::LoadScene("Maps/Big");
    EXPECT_THAT(_log.Errors(), IsEmpty());
}

TEST_F(Resources, LanguageAssetsComeOnlyFromTheManifestAndMissSilently)
{
    _content.Add("Lang/zh_cn/Table.prefab", Needing({"Texts/Shared"}));
    _content.Add("Texts/Shared.txt", "");
    _content.Pack();
    EXPECT_TRUE(ZPResources::LoadLangAsset<SceneObject>("ZH_CN", "table")->GetComponent<Needs>()->Assets.at(0));
    // The asset exists but is not listed as a language asset, so the result is null, with no error
    // logged.
    EXPECT_FALSE(ZPResources::LoadLangAsset<TextAsset>("Texts", "Shared"));
    EXPECT_THAT(OpenBundles(), Contains("lang/zh_cn"));
    EXPECT_THAT(_log.Errors(), IsEmpty());
}

TEST_F(Resources, LoadsGoOnWithoutAManifestADependencyOrAMalformedAsset)
{
    _content.Add("Card.prefab", Needing({"A/Note"}));
    _content.Add("A/Note.txt", "");
    _content.Add("Noise.wav", "not a sound");
    _content.Pack();
    // With a dependency's bundle gone, the prefab still loads and the loss is logged.
    File::Delete(ZpResData::GetReadPath(u"o_a"));
    EXPECT_TRUE(ZPResources::LoadPrefab("Card"));
    EXPECT_FALSE(ZPResources::Load<AudioClip>("Noise", false));
    EXPECT_THAT(
        _log.Errors(), IsSupersetOf(std::vector<Matcher<std::string>>{"bundle null:o_a", StartsWith("Noise.wav: ")}));

    const Ref<SceneObject> card = ZPResources::LoadPrefab("Card");
    // With true, the loaded assets are destroyed too, so references held by callers become null.
    ZpResUnit::UnloadAll(true);
    EXPECT_FALSE(card);
    File::Delete(ZpResData::GetReadPath(ZpResData::ManifestName));
    // The first load after the manifest is lost throws, even with false as the last argument. The
    // next one goes on without a manifest.
    EXPECT_THROW(ZPResources::LoadPrefab("Card", false), Error);
    EXPECT_THAT(_log.Errors(), Contains("bundle null:resloadmanifest"));
    EXPECT_TRUE(ZPResources::LoadPrefab("Card"));
}

TEST_F(Resources, ACounterUnloadsOnlyWhenADecrementReachesZero)
{
    _content.Add("A.txt", "");
    _content.Pack();
    Text("A");
    SimpleCounter counter(true);
    // The count goes from 0 to -1 and back to 0, but by an increment, and Set then puts it at 0
    // directly. Neither unloads the asset.
    counter.Dec("A", 1);
    EXPECT_EQ(counter.GetCount("A"), -1);
    counter.Inc("A", 1);
    counter.Set("A", 0);
    counter.Inc("A", 2);
    // Adding the counter to itself doubles 2 to 4, and the decrement by 3 leaves 1, so the asset
    // stays cached. Subtracting the counter from itself then reaches 0 by a decrement, which
    // unloads it.
    counter.IncSet(counter);
    counter.Dec("A", 3);
    EXPECT_TRUE(ZpResData::CachedAsset.contains("a"));
    counter.DecSet(counter);
    EXPECT_FALSE(ZpResData::CachedAsset.contains("a"));
}

} // namespace
} // namespace Zeph
