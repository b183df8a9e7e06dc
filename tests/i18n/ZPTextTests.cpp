/*
 * Shows ZPText components on a canvas in several screen shapes and checks how they translate,
 * wrap, order and underline their content and answer clicks. Show builds a text on the shared
 * stage and steps frames, after which a test reads the mesh through GlyphAt or LinesOf, samples
 * pixels or clicks. A localized text is translated when it is created, so the language table has
 * to be installed before Show is called. The right-to-left tests build the same sentence in
 * several ways and require the same lines from each, which makes one text the measure of another.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Registry.h"
#include "i18n/Bindings.h"
#include "i18n/Languages.h"
#include "i18n/text/ZPText.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/ScreenShapes.h"
#include "support/TextLines.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

/// Texts in design units on a phone's screen.
class ZPTextTest : public PixelTest, public testing::WithParamInterface<ScreenShape> {
protected:
    ZPTextTest() : PixelTest(GetParam().Width, GetParam().Height)
    {
        Registry::Global().Include(I18n::RegisterI18nBindings);
        stage = CreateScaledStage(GetParam());
        // The panel is 400 by 200 units, so the widest texts, 380 units from x = 10, keep a margin
        // of 10 on both sides.
        AddPanel(stage, {0, 0, 400, 200}, Color::Black());
    }

    // NameOf takes gtest's parameter info, which is built here by hand with index 0. The shape's
    // name in the file name keeps one shape's picture from overwriting another's.
    void SaveScreenshot(const std::string& name) { PixelTest::SaveScreenshot(name + "-" + NameOf({GetParam(), 0})); }

    /// A text that is set up before it is created, as one from a template is.
    Ref<ZPText> Show(const String& content, float width, const Action<ZPText&>& setUp = nullptr)
    {
        const Ref<SceneObject> object = AddRect(stage, {10, 10, width, 180})->GetSceneObject();
        // The object is inactive while the component is added and set up, so that fields such as
        // Localize already hold their values when SetActive(true) creates the text.
        object->SetActive(false);
        Ref<ZPText> text = object->AddComponent<ZPText>();
        text->SetFontSize(28);
        text->SetText(content);
        // Spaces stay ordinary here, so that lines can break at them. setUp runs afterwards and
        // may switch the field on again, or replace the font size set above.
        text->NonBreakingSpace = false;
        if (setUp)
            setUp(*text);
        object->SetActive(true);
        // The mesh and the boxes are read right after Show returns, so the frames that build them
        // have to run first.
        StepFrames();
        return text;
    }

    // The centre of one character's quad, in the text's own space. A character owns four vertices,
    // of which the first and third are opposite corners: index 5 reads vertices 20 and 22. Spaces
    // count as characters, so an index is a position in the string.
    static Vector3 GlyphAt(const Ref<ZPText>& text, int index)
    {
        return (text->GetMesh().GetVertex(4 * index).Position + text->GetMesh().GetVertex(4 * index + 2).Position) /
            2.0f;
    }

    Ref<Canvas> stage;
};

TEST_P(ZPTextTest, TranslatesItsTermOnceWhenItIsCreated)
{
    InstallLanguages("en", {{"en", {{"甲\n乙", "a b"}, {"甲_2", "second"}, {"甲_[3]_", "third"}}}});
    // Each case is content, Ver and expected text. The first content holds a backslash and an n,
    // yet has to find the term with a real line break. With Ver "2" the content 甲 finds 甲_2, and
    // with "3" it finds 甲_[3]_.
    const std::array<String, 3> cases[] = {{"甲\\n乙", "", u"a\u00A0b"}, {"甲", "2", "second"}, {"甲", "3", "third"}};
    for (const auto& test : cases) {
        const auto text = Show(test[0], 300, [&](ZPText& self) {
            self.Localize = self.NonBreakingSpace = true;
            self.Ver = test[1];
        });
        // Enabling the component again must leave the text alone, since the result is no term to
        // be looked up once more.
        text->SetEnabled(false);
        text->SetEnabled(true);
        EXPECT_EQ(text->GetText(), test[2]);
    }
}

TEST_P(ZPTextTest, ACoordinateThatWrapsIsClickedOnEitherLine)
{
    std::vector<Vector2> clicked;
    const auto text = Show("123，456 700,1", 120, [&](ZPText& self) {
        self.ShowCoord = true;
        self._CoordCallback = [&](Vector2 coordinate) { clicked.push_back(coordinate); };
    });
    // Only 123，456 with its full-width comma becomes a coordinate, and 700,1 does not. Its two
    // boxes are its parts on the two lines.
    ASSERT_EQ(text->CoordInfos().size(), 1U);
    ASSERT_EQ(text->CoordInfos()[0].Boxes.size(), 2U);

    // The loop walks a copy of the boxes, so a rebuild of CoordInfos during a click cannot
    // invalidate the iteration.
    for (const Rect box : std::vector(text->CoordInfos()[0].Boxes))
        ClickAt(text->GetTransform()->TransformPoint({box.Center(), 0}));
    // This click lies off both boxes and must add nothing: three clicks leave two entries.
    ClickAt({15, 15});
    EXPECT_THAT(clicked, testing::ElementsAre(Vector2(123, 456), Vector2(123, 456)));
    // A coordinate already in brackets keeps them, a bare one gets them, and the separator stays
    // as it was written.
    EXPECT_EQ(text->GetCoordOutputText("[1,2] 3、4"), "<Color=#FFFFFFFF>[1,2]</Color> <Color=#FFFFFFFF>[3、4]</Color>");
}

TEST_P(ZPTextTest, UnderlinesItsColouredSpansAndOtherwisePassesClicksOn)
{
    const auto text = Show("go <color=#ff0000>[12,34]</color>", 380, [](ZPText& self) { self.ShowUnderline = true; });
    const Rect box = text->CoordInfos().at(0).Boxes.at(0);
    // The underline is sampled 3 units below the box's lower edge and has to carry the red of the
    // span.
    const Vector3 line = text->GetTransform()->TransformPoint({box.Center().x, box.y - 3, 0});
    EXPECT_THAT(Pixel(static_cast<int>(line.x), static_cast<int>(line.y)), IsColor(255, 0, 0));
    EXPECT_EQ(text->CoordInfos()[0].Coord, Vector2(12, 34));

    int clicks = 0;
    // The button sits on the stage behind the text. While ShowUnderline is set the text takes the
    // click. Once it is off, the second click reaches the button, hence a count of 1.
    Attach<Button>(stage)->OnClick.AddListener([&] { ++clicks; });
    Click(text);
    text->ShowUnderline = false;
    Click(text);
    EXPECT_EQ(clicks, 1);
}

TEST_P(ZPTextTest, ArabicReadsFromTheRightWhileNumbersAndLatinKeepTheirOrder)
{
    const auto text = Show("لديك 125 قطعة من Gold في خزينة المدينة الكبيرة", 380,
        [](ZPText& self) { self.IsArabicMix = self.ArabicAlignRight = true; });
    SaveScreenshot("arabic");

    // Indices follow the string, not the screen: the first word is 0 to 3, 125 is 5 to 7 and Gold
    // starts at 17. Words therefore run towards smaller x, while digits and Latin letters run
    // towards larger x.
    EXPECT_GT(GlyphAt(text, 0).x, 170);
    EXPECT_GT(GlyphAt(text, 0).x, GlyphAt(text, 1).x);
    EXPECT_GT(GlyphAt(text, 3).x, GlyphAt(text, 7).x);
    EXPECT_LT(GlyphAt(text, 5).x, GlyphAt(text, 6).x);
    EXPECT_LT(GlyphAt(text, 17).x, GlyphAt(text, 18).x);
}

TEST_P(ZPTextTest, HebrewAndArabicReadFromTheRightWithLatinNumbersAndLinksWholeTypedOrTranslated)
{
    for (const auto& [code, first, last] :
        {std::tuple<String, String, String>{"he", u"\u05E9\u05DC\u05D5\u05DD", u"\u05E2\u05D5\u05DC\u05DD"},
            {"ar", u"\u0645\u0631\u062D\u0628\u0627", u"\u0639\u0627\u0644\u0645"}}) {
        SCOPED_TRACE(code.ToUtf8());
        const String sentence = first + " Zeph 2.0 https://example.com/a?b=42 " + last;
        InstallLanguages(code, {{code, {{"问候", sentence}}}});
        // Size 14 replaces the 28 that Show sets, so that the whole sentence fits on the one line
        // that expectReadingOrder demands.
        const auto small = [](bool localize) {
            return [localize](ZPText& self) {
                self.SetFontSize(14);
                self.Localize = localize;
            };
        };
        // From the right: the first word, then "Zeph 2.0" and the link as one run that reads from the left, then the
        // last word.
        const auto expectReadingOrder = [&, first = first, last = last](const Ref<ZPText>& shown) {
            // A failed ASSERT returns from this lambda only, and the test itself goes on.
            ASSERT_EQ(LinesOf(*shown).size(), 1u);
            const auto x = [&](StringView part, int offset = 0) {
                // The position is looked up in the typed sentence even when a translation is
                // shown. That works because digits are exchanged one for one and the quads keep
                // the order of reading.
                return GlyphAt(shown, sentence.View().find(part) + offset).x;
            };
            EXPECT_GT(x(first), x(first, 1));
            EXPECT_GT(x(first, first.Length() - 1), x(u"b=42", 3));
            const StringView run = u"Zeph 2.0 https://example.com/a?b=42";
            // Neighbours within the run must rise in x, and spaces are left out on both sides. For
            // the 2 at index 5 the character before is a space, so it is compared with the h at
            // index 3.
            for (size_t i = 1; i < run.size(); ++i) {
                if (run[i] != ' ')
                    EXPECT_LT(x(run, i - 1 - (run[i - 1] == ' ')), x(run, i)) << i;
            }
            EXPECT_GT(x(u"Zeph"), x(last));
            EXPECT_GT(x(last), x(last, 1));
        };
        const auto typed = Show(sentence, 380, small(false));
        expectReadingOrder(typed);

        // A translation that the component makes, and one that a dialog is given, show the same, with the fixer's
        // Hindu digits.
        const auto translated = Show("问候", 380, small(true));
        const auto arrived = Show(I18n::Lang::Get("问候"), 380, small(false));
        // Lang::Get has already changed the sentence, so this text is not just the typed one over
        // again.
        EXPECT_NE(arrived->GetText(), sentence);
        // The yardstick for both translations is the sentence typed with Hindu digits in place of
        // 2.0 and 42.
        const auto withDigits =
            Show(sentence.Replace("2.0", u"\u0662.\u0660").Replace("42", u"\u0664\u0662"), 380, small(false));
        EXPECT_EQ(LinesOf(*translated), LinesOf(*withDigits));
        EXPECT_EQ(LinesOf(*arrived), LinesOf(*withDigits));
        // The fixer's digits stay in the run they stood in.
        expectReadingOrder(translated);
        if (code == u"he") {
            // One below the other, so that the screenshot shows each.
            float down = 0;
            for (const Ref<ZPText>& text : {typed, translated, arrived, withDigits}) {
                const Ref<RectTransform> rect = text->GetRectTransform();
                rect->SetAnchoredPosition(rect->AnchoredPosition() - Vector2(0, down));
                // The offsets are 0, 40, 80 and 120, wide enough to keep four lines of size 14
                // apart.
                down += 40;
            }
            StepFrames();
            SaveScreenshot("hebrew");
        }
        // All these texts share one rectangle, so they are hidden before the next language draws
        // in the same place.
        for (const Ref<ZPText>& text : {typed, translated, arrived, withDigits})
            text->GetSceneObject()->SetActive(false);
    }
}

TEST_P(ZPTextTest, AOneLineTranslationIsShownAsItComes)
{
    InstallLanguages("ar", {{"ar", {{"城", "مدينة"}, {"两行", "مدينة كبيرة\nقافلة"}}}});
    for (const String key : {"城", "两行"}) {
        const auto translated = Show(key, 380, [](ZPText& self) { self.Localize = true; });
        // A plain Text with the same rectangle, size and string is the reference. Where no line
        // has to wrap, ZPText must not rearrange the translation any further, not even when it
        // holds a line break.
        const auto plain = Attach<Text>(AddRect(stage, {10, 10, 380, 180}));
        plain->SetFontSize(28);
        plain->SetText(translated->GetText());
        StepFrames();
        EXPECT_EQ(LinesOf(*translated), LinesOf(*plain)) << key;
    }
    // Its first letter is drawn last, on the right. The quads are those of the text as it reads.
    const auto city = Show("城", 380, [](ZPText& self) { self.Localize = true; });
    // The word has five letters, so quads 0 and 4 are its first and its last.
    EXPECT_GT(GlyphAt(city, 0).x, GlyphAt(city, 4).x);
}

TEST_P(ZPTextTest, AWrappedTranslationReadsLikeTheSentenceSetAsItStands)
{
    const String sentence = "ستصل القافلة إلى المدينة قبل غروب الشمس إذا بقي الطريق آمنا";
    InstallLanguages("ar", {{"ar", {{"商队", sentence}}}});
    struct Case {
        float Width;
        bool AlignRight;
        bool NonBreakingSpace;
    };
    for (const Case test :
        {Case{200, false, false}, {200, true, false}, {330, false, false}, {330, true, false}, {330, true, true}}) {
        // Exactly one of Localize and IsArabicMix is on, so the same lines have to come out of two
        // different routes.
        const auto set = [&](bool localize) {
            // localize is captured by value because the returned lambda outlives the call whose
            // parameter it is.
            return [&, localize](ZPText& self) {
                self.Localize = localize;
                self.IsArabicMix = !localize;
                self.ArabicAlignRight = test.AlignRight;
                self.NonBreakingSpace = test.NonBreakingSpace;
            };
        };
        const auto translated = Show("商队", test.Width, set(true));
        const auto asItStands = Show(sentence, test.Width, set(false));
        // As a dialog gets it from a script.
        const auto arrived = Show(I18n::Lang::Get("商队"), test.Width, [&](ZPText& self) {
            set(false)(self);
            // set(false) has just switched IsArabicMix on. A string from Lang::Get has to wrap
            // correctly without it.
            self.IsArabicMix = false;
        });
        const std::vector<GlyphLine> lines = LinesOf(*translated);
        SCOPED_TRACE(testing::Message() << test.Width << (test.AlignRight ? " right" : "") << " " << lines.size());
        // Fewer than three lines would leave no middle line to compare.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines, LinesOf(*asItStands));
        EXPECT_EQ(LinesOf(*arrived), lines);
        EXPECT_EQ(arrived->PreferredHeight(), asItStands->PreferredHeight());
        // A layout makes room for the lines as they are shown.
        const float drawnHeight = std::get<0>(lines.front().front()).y - std::get<1>(lines.back().front()).y;
        // drawnHeight runs from the top of the first line to the bottom of the last. The measured
        // height may exceed it by less than 28 units, the font size, which exposes a line too many
        // or too few.
        EXPECT_GT(translated->PreferredHeight(), drawnHeight);
        EXPECT_LT(translated->PreferredHeight(), drawnHeight + 28);
        EXPECT_EQ(translated->PreferredHeight(), asItStands->PreferredHeight());
        EXPECT_EQ(translated->PreferredWidth(), asItStands->PreferredWidth());

        // The first letter is on the top line, at its right end.
        const Vector3 first = translated->GetMesh().GetVertex(0).Position;
        EXPECT_EQ(Vector2(first), std::get<0>(lines[0].back()));
        // Unaligned, a line keeps the room the engine gave it, with the space at which it broke on its left.
        const Rect area = translated->GetRect();
        for (const GlyphLine& line : lines) {
            if (test.AlignRight)
                EXPECT_NEAR(std::get<1>(line.back()).x, area.Max().x, 3);
            else
                EXPECT_NEAR(std::get<0>(line.front()).x, area.x, 14);
        }
        if (test.AlignRight && !test.NonBreakingSpace && test.Width == 330)
            SaveScreenshot("arabic-translation");
        for (const Ref<ZPText>& text : {translated, asItStands, arrived})
            text->GetSceneObject()->SetActive(false);
    }
}

TEST_P(ZPTextTest, GermanBreaksAfterAHyphenAndMeasuresItsCurrentText)
{
    I18n::Lang::SetCurrentLangCode("de");
    const auto text = Show("Belagerungs-Verteidigungsanlage", 380);
    SaveScreenshot("german");

    // The hyphen has index 11 and the V after it index 12. The hyphen's centre may differ a little
    // in height from the s before it, but the V must lie at least 20 units lower, on the next
    // line.
    EXPECT_NEAR(GlyphAt(text, 11).y, GlyphAt(text, 10).y, 8);
    EXPECT_GT(GlyphAt(text, 11).x, GlyphAt(text, 10).x);
    EXPECT_LT(GlyphAt(text, 12).y, GlyphAt(text, 11).y - 20);

    text->SetText("Tor");
    StepFrames();
    // The first text was broken over two lines. After the change the width must be that of Tor
    // alone, with nothing kept from the earlier measurement.
    EXPECT_EQ(text->PreferredWidth(), text->PreferredWidthOf(u"Tor"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ZPTextTest, testing::ValuesIn(ScreenShapes), NameOf);

} // namespace
} // namespace Zeph
