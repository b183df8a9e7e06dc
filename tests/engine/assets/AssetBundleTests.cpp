/*
 * Packs small archives of templates, texts and scenes, opens them as asset bundles and checks what
 * loading makes of them. A template's JSON names components and their saved fields, which the
 * fixture registers for Holder. Loading resolves each reference to a part of the same template, or
 * to an asset that may be in another bundle, and Instantiate then copies the result into the
 * scene. Further tests cover error texts, the lifetime of loaded assets and the replacement of
 * scenes.
 */
#include "base/File.h"
#include "base/ZipWriter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bindings.h"
#include "engine/assets/TextAsset.h"
#include "engine/object/Instantiate.h"
#include "engine/object/RectTransform.h"
#include "engine/reflect/ClassOf.h"
#include "engine/reflect/Registry.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using namespace testing;

// Has one field for each kind of saved content: a plain number, a component, an object and an
// asset.
struct Holder : Component {
    int Number = 0;
    Ref<Holder> Other;
    Ref<SceneObject> Node;
    Ref<TextAsset> Note;
};

class Bundles : public Testing::EngineTest {
protected:
    Bundles()
    {
        Registry::Global().Include(RegisterAssetBindings);
        // Templates address these fields by the names given here, and a name that isn't
        // registered, such as "Numbr", is an error.
        Registry::Global()
            .Component<Holder>("Holder")
            .Saved("Number", &Holder::Number)
            .Saved("Other", &Holder::Other)
            .Saved("Node", &Holder::Node)
            .Saved("Note", &Holder::Note);
    }

    Ref<AssetBundle> Open(std::initializer_list<std::pair<const char*, std::string_view>> files)
    {
        ZipWriter archive;
        for (const auto& [name, content] : files)
            archive.Add(name, ToUtf8Bytes(content));
        // Each call within a test writes to the same path, so a bundle opened earlier has to serve
        // its assets after its file has been replaced.
        File::WriteAllBytes(_bundles / "bundle", archive.ToBytes());
        return AssetBundle::Open(_bundles / "bundle");
    }

    static Ref<SceneObject> Prefab(const Ref<AssetBundle>& bundle, const char* name)
    {
        return bundle->Load(name, ClassOf<SceneObject>()).As<SceneObject>();
    }

    Testing::TempDir _bundles;
};

TEST_F(Bundles, TemplatesReferToTheirOwnPartsAndToOtherBundles)
{
    const Testing::LogCapture log;
    // The returned reference is dropped at once, and the bundle must stay open all the same for
    // the template below to find its text.
    Open({{"Texts/Note.txt", "note"}});
    // Assets are found without regard to case and without their extension: "texts/NOTE" means
    // Texts/Note.txt, and "card" finds UI/Card.prefab even without its folder. Paths to parts,
    // such as "Body/Title", start below the template's root.
    const Ref<SceneObject> prefab = Prefab(Open({{"UI/Card.prefab", R"({"layer": 5,
        "components": {"Holder": {"Other": "Body/Title", "Node": "Body", "Note": {"asset": "texts/NOTE"}}},
        "children": [{"name": "Body", "active": false, "children": [{"name": "Title", "components": {
            "RectTransform": {"SizeDelta": [10, 20]}, "Holder": [{"Number": 1}, {"Note": {"asset": "Gone"}}]}}]}]})"}}),
        "card");
    EXPECT_THAT(Scene::Roots(), IsEmpty());
    // An asset that can't be found is logged and the template still loads, unlike the malformed
    // content in the next test.
    EXPECT_THAT(log.Errors(), ElementsAre("UI/Card.prefab: the TextAsset \"Gone\" was not found"));

    const Ref<SceneObject> card = Instantiate(prefab);
    const Ref<Holder> holder = card->GetComponent<Holder>();
    EXPECT_EQ(card->Name(), "Card");
    EXPECT_EQ(card->Layer(), 5);
    EXPECT_EQ(holder->Note->Text(), "note");
    EXPECT_FALSE(holder->Node->ActiveSelf());
    // Title has two Holders, and a reference by path takes the first, whose number is 1.
    EXPECT_EQ(holder->Other->Number, 1);
    EXPECT_EQ(holder->Other->GetRectTransform()->SizeDelta(), Vector2(10, 20));
    // One on the root and two on Title. The argument includes inactive objects, which is needed
    // because Body is inactive.
    EXPECT_EQ(card->GetComponentsInChildren<Holder>(true).size(), 3U);
}

TEST_F(Bundles, AMalformedTemplateNamesItsFileAndField)
{
    // Pairs broken content with a pattern for the message. The path in it leads to the faulty
    // part: child A of Bad with a wrong Number is reported at "Bad/A:Holder".
    const std::pair<const char*, const char*> cases[] = {{"{", "Invalid JSON"}, {"[]", "object"},
        {R"({"layer": 32})", "layer"}, {R"({"childs": []})", "childs"}, {R"({"children": [7]})", "object"},
        {R"({"components": {"TextAsset": {}}})", "TextAsset"},
        {R"({"children": [{"name": "A", "components": {"Holder": {"Number": "x"}}}]})", "Bad/A:Holder.*Number"},
        {R"({"components": {"Holder": {"Numbr": 1}}})", "Numbr"},
        {R"({"components": {"Holder": {"Node": "No/Such"}}})", "Node.*No/Such"},
        {R"({"components": {"Holder": {"Note": ""}}})", "Note"},
        {R"({"components": {"Holder": {"Node": {"asset": "Bad"}}}})", "itself"}};
    for (const auto& [json, expected] : cases) {
        const Ref<AssetBundle> bundle = Open({{"Bad.prefab", json}});
        EXPECT_THAT([&] { Prefab(bundle, "Bad"); },
            ThrowsMessage<InvalidDataError>(ContainsRegex(std::string("^Bad.prefab: .*") + expected)))
            << json;
    }
}

TEST_F(Bundles, WhatOutlivesItsBundleEndsOnceNothingRefersToIt)
{
    // An empty path in "Node" means the template's own root, so the template refers to itself and
    // must still be released later.
    const Ref<AssetBundle> bundle = Open(
        {{"Note.txt", ""}, {"Card.prefab", R"({"components": {"Holder": {"Node": "", "Note": {"asset": "Note"}}}})"}});
    Ref<Holder> holder = Prefab(bundle, "Card")->GetComponent<Holder>();
    EXPECT_EQ(Prefab(bundle, "Card"), holder->Node);
    const Ref<TextAsset> note = holder->Note;
    // Closes the bundle but keeps what was loaded from it. From here the holder is what keeps the
    // template alive.
    bundle->Unload(false);
    Assets::UnloadUnused();
    Testing::StepFrames(1);
    ASSERT_TRUE(holder);

    // Taken while the template still refers to the text. Once the template is gone, exactly its
    // one reference must be missing, while the local one remains.
    const int whileTheTemplateLives = note.Handle()->Count;
    holder = nullptr;
    Assets::UnloadUnused();
    Testing::StepFrames(1);
    EXPECT_EQ(note.Handle()->Count, whileTheTemplateLives - 1);
}

TEST_F(Bundles, ABadSceneLeavesTheStageAsItWas)
{
    // A refers to B, which comes later in the list, so references can be resolved only after all
    // objects exist. In the other scene "active" is a number, not a boolean.
    Open(
        {{"Maps/City.scene", R"({"objects": [{"name": "A", "components": {"Holder": {"Node": "B"}}}, {"name": "B"}]})"},
            {"Bad.scene", R"({"objects": [{"active": 1}]})"}});
    // Has to survive both failed loads, and must be gone after the one that succeeds.
    const Ref<SceneObject> before = SceneObject::Create();
    EXPECT_THROW(Assets::LoadScene("Bad"), InvalidDataError);
    EXPECT_THROW(Assets::LoadScene("Missing"), ArgumentError);
    EXPECT_TRUE(before);

    Assets::LoadScene("maps/city");
    EXPECT_FALSE(before);
    // The name is spelled as in the archive, not as in the request, and has no folder or
    // extension.
    EXPECT_EQ(Scene::ActiveName(), "City");
    EXPECT_EQ(SceneObject::Find("A")->GetComponent<Holder>()->Node, SceneObject::Find("B"));
}

} // namespace
} // namespace Zeph::Engine
