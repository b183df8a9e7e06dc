#include "base/File.h"
#include "core/audio/AudioManager.h"
#include "engine/canvas/CanvasUpdates.h"
#include "engine/host/Screen.h"
#include "i18n/Languages.h"
#include "i18n/text/ZPText.h"
#include "resources/ZPResources.h"
#include "support/InjectedInput.h"
#include "support/TestContent.h"
#include "support/TextLines.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/Alert.h"
#include "ui/dialogs/AlertCustom.h"
#include "ui/dialogs/AlertYesNoCheck.h"
#include "ui/extension/Lookup.h"
#include "ui/toasts/MessageManager.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
namespace Lang = I18n::Lang;
using testing::ElementsAre;

class DialogTest : public UiTest {
protected:
    Action<> Note(const char* name)
    {
        return [this, name] { calls.emplace_back(name); };
    }

    static int OrderOf(const Ref<Component>& dialog) { return dialog->GetComponent<Canvas>()->SortingOrder(); }

    static float HeightOf(const Ref<Component>& dialog, const String& path)
    {
        return UguiExtension::Find<RectTransform>(dialog->GetTransform(), path)->Size().y;
    }

    std::vector<String> calls;
};

TEST_F(DialogTest, AButtonSoundsClosesAndThenCallsBack)
{
    const auto audio = SceneObject::Create()->AddComponent<AudioManager>();
    AudioManager::CounterFunc = [&](const String& clip, int) { calls.push_back(clip); };

    ClickPart(Alert::YesNo("?", Note("yes"), Note("no"))->SetButtonClickCallback(Note("any")), "Box/No");
    ClickPart(Alert::Error("!", false)->SetYesCallback(Note("silent yes")), "Box/Yes");
    ClickPart(Alert::Ok("ok", Note("ok")), "Box/Ok");

    EXPECT_THAT(calls, ElementsAre("quxiao", "no", "any", "silent yes", "quedin", "ok"));
    EXPECT_THAT(OpenDialogs<AlertBox>(), testing::IsEmpty());
}

TEST_F(DialogTest, EachOpensAboveTheLastAndShieldsThoseBelow)
{
    const auto first = Alert::Ok("first", Note("first"));
    Ref<AlertYesNo> third;
    const auto second = Alert::Ok("second", [&] { third = Alert::YesNo("third"); });
    EXPECT_THAT((std::array{OrderOf(first), OrderOf(second)}), ElementsAre(500, 501));

    ClickPart(first, "Box/Ok");
    ASSERT_TRUE(third);
    EXPECT_EQ(OrderOf(third), 502);
    EXPECT_THAT(calls, testing::IsEmpty());

    third->Close();
    Alert::Destroy();
    EXPECT_EQ(OrderOf(Alert::Loading("")), 400);
    StepFrames();
    EXPECT_FALSE(first);
}

TEST_F(DialogTest, ArabicThatArrivesTranslatedReadsFromTheTopAndAFallbackToEnglishIsLeftAlone)
{
    const String sentence = "ستصل القافلة Gold إلى المدينة قبل غروب الشمس إذا بقي الطريق آمنا حتى الصباح";
    const String english = "My lord, the city is being made ready. Please come back later";
    InstallLanguages("ar", {{"ar", {{"商队", sentence}}}, {"en", {{"城", english}}}});

    // Each is compared with the sentence set as it stands in the same place, which the localised text turns itself.
    const auto linesOf = [](const Ref<Text>& text) {
        CanvasUpdates::ForceUpdate();
        const std::vector<GlyphLine> lines = LinesOf(*text);
        EXPECT_GE(lines.size(), 2u);
        return lines;
    };
    const auto asItStands = [&](AlertBox& dialog) {
        dialog.AlertText.As<ZPText>()->IsArabicMix = true;
        dialog.SetText(sentence);
        return linesOf(dialog.AlertText);
    };
    for (const float width : {596.0f, 380.0f}) {
        SCOPED_TRACE(width);
        const auto error = Alert::Error(Lang::Get("商队"));
        const auto plain = Alert::Error("");
        for (const auto& dialog : {error, plain})
            dialog->AlertText->GetRectTransform()->SetSizeDelta({width, 120});
        const std::vector<GlyphLine> lines = linesOf(error->AlertText);
        EXPECT_EQ(lines, asItStands(*plain));
        // The template aligns left; Arabic that wraps aligns right.
        for (const GlyphLine& line : lines)
            EXPECT_NEAR(std::get<1>(line.back()).x, error->AlertText->GetRect().Max().x, 3);
        Alert::DestroyAllAlerts();
    }
    EXPECT_EQ(linesOf(Alert::YesNo(Lang::Get("商队"))->AlertText), asItStands(*Alert::YesNo("")));

    const Ref<Text> toast = MessageManager::Show(Lang::Get("商队"), {})->Text;
    const std::vector<GlyphLine> lines = linesOf(toast);
    toast.As<ZPText>()->IsArabicMix = true;
    toast->SetText(sentence);
    EXPECT_EQ(lines, linesOf(toast));

    const auto fallback = Alert::Error(Lang::Get("城"));
    StepFrames();
    EXPECT_EQ(fallback->AlertText->GetText(), english);
    EXPECT_EQ(LinesOf(*fallback->AlertText).size(), 2u);
}

TEST_F(DialogTest, TheLoadingBoxGrowsWithItsLinesUpToTheScreenAndNeverShrinks)
{
    const auto loading = Alert::Loading("Downloading the map\nChecking 3,000 files\nUnpacking\nAlmost done");
    const auto text = UguiExtension::Find<Text>(loading->GetTransform(), "Box/Text");
    StepFrames();
    EXPECT_EQ(LinesOf(*text).size(), 4u);
    EXPECT_LE(text->PreferredHeight(), text->GetRectTransform()->Size().y);

    const float fourLines = HeightOf(loading, "Box");
    loading->SetText("Almost done");
    EXPECT_EQ(HeightOf(loading, "Box"), fourLines);

    loading->SetText(String::Repeat('x', 200).Replace("x", "A line\n"));
    const float screen = loading->GetComponent<Canvas>()->GetRectTransform()->Size().y;
    EXPECT_NEAR(HeightOf(loading, "Box"), screen - 200, 0.01);
}

struct Shape {
    int Width;
    int Height;
    /// The panel behind the text at its largest: 40 units more than the canvas's height less 400.
    float LargestWell;
};

class LongDialogTest : public DialogTest, public testing::WithParamInterface<Shape> {};

TEST_P(LongDialogTest, ALongMessageIsCutGrowsTheBoxToItsCapAndScrolls)
{
    Screen::SetSize(GetParam().Width, GetParam().Height);
    const String lines = String::Repeat('x', 500000).Replace("x", u"\xD800\n");
    const auto dialog = Alert::YesNo(lines);
    EXPECT_EQ(dialog->AlertText->GetText(), lines.Substring(0, 1000));
    EXPECT_NEAR(HeightOf(dialog, "Box/Well"), GetParam().LargestWell, 0.01);

    const auto top = [&] { return ScreenPointOf(dialog->AlertText, {0, 1}).y; };
    StepFrames();
    const float start = top();
    const auto view = UguiExtension::Find(dialog->GetTransform(), "Box/Well/View");
    EXPECT_NEAR(start, ScreenPointOf(view, {0, 1}).y, 1);
    Drag(ScreenPointOf(view), {0, 300});
    EXPECT_NEAR(top(), start + 300, 1);

    dialog->SetText("{short}");
    EXPECT_NEAR(HeightOf(dialog, "Box/Well"), GetParam().LargestWell, 0.01);
    EXPECT_THROW(Alert::Ok("{short}", std::vector<Any>()), FormatError);
}

// A tall screen is matched by width against a taller design, so its canvas has more units to give, up to the
// tallest that the layout accepts: beyond that the canvas ends at the bars. A wide one is matched by height against
// the design.
INSTANTIATE_TEST_SUITE_P(Shapes, LongDialogTest,
    testing::Values(Shape{750, 1334, 974}, Shape{1080, 1920, 974}, Shape{1080, 2340, 1142}, Shape{1125, 2436, 1142},
        Shape{1536, 2048, 974}, Shape{1920, 1080, 974}),
    [](const testing::TestParamInfo<Shape>& info) {
        return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
    });

/// Has the confirmation template carry a game's own dialog class instead.
class OwnDialogTest : public DialogTest {
protected:
    template <class Dialog>
    Ref<Dialog> Open(const String& component, const String& children)
    {
        const String shipped = File::ReadAllText(SourceDir() + "/content/AlertYesNo.prefab");
        const String own = shipped.Replace("\"AlertYesNo\": {", component)
                               .Replace("{\n      \"name\": \"Shade\"", children + ", {\"name\": \"Shade\"");
        _content.Add("Own.prefab", own.ToUtf8());
        _content.PackWithProjectContent();
        return ZPResources::LoadInstance("Own")->GetComponent<Dialog>();
    }

private:
    TestContent _content;
};

TEST_F(OwnDialogTest, TheCustomDialogHandsItselfOverAndClosesSilentlyOnItsBackground)
{
    auto dialog = Open<AlertCustom>(
        R"("AlertCustom": {"_Mask": "Back",)", R"({"name": "Back", "components": {"Image": {}, "Button": {}}})");
    dialog->SetYesCallback(
        [&](const Ref<AlertCustom>& self) { calls.emplace_back(self == dialog ? "self" : "other"); });
    ClickPart(dialog, "Box/Yes");

    dialog = ZPResources::LoadInstance("Own")->GetComponent<AlertCustom>()->SetButtonClickCallback(Note("any"));
    UguiExtension::FindButton(dialog->GetTransform(), "Back")->OnClick.Invoke();
    StepFrames();
    EXPECT_FALSE(dialog);
    EXPECT_THAT(calls, ElementsAre("self"));
}

TEST_F(OwnDialogTest, TheCheckDialogRemembersATickedAnswer)
{
    Open<AlertYesNoCheck>(R"("AlertYesNoCheck": {"_btnCheck": "Tick",)",
        R"({"name": "Tick", "components": {"Toggle": {}}, "children": [{"name": "Label", "components": {"Text": {}}}]})")
        ->Close();
    for (const bool ticked : {false, true}) {
        const auto dialog = ZPResources::LoadInstance("Own")->GetComponent<AlertYesNoCheck>();
        dialog->SetCheck(ticked)->SetCheckTip("Ask no more")->SetYesCallback(Note("yes"));
        dialog->SetCheckYesCallback(Note("ticked"))->SetCheckNoCallback(Note("clear"))->SetText("Sell?");
        ClickPart(dialog, "Box/Yes");
        EXPECT_EQ(Alert::_yesNoCheckNameTab.Count(), ticked ? 1 : 0);
    }
    Alert::_yesNoCheckNameTab.Get("Sell?").second();
    EXPECT_THAT(calls, ElementsAre("clear", "yes", "ticked", "yes", "yes"));
}

} // namespace
} // namespace Zeph
