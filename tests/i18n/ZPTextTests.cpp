#include "engine/canvas/controls/Button.h"
#include "engine/reflect/Registry.h"
#include "i18n/Bindings.h"
#include "i18n/Languages.h"
#include "i18n/text/ZPText.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

class ZPTextTest : public PixelTest {
protected:
    ZPTextTest() : PixelTest(400, 200)
    {
        Registry::Global().Include(I18n::RegisterI18nBindings);
        stage = CreateStage();
        AddPanel(stage, {0, 0, 400, 200}, Color::Black());
    }

    /// A text that is set up before it is created, as one from a template is.
    Ref<ZPText> Show(const String& content, float width, const Action<ZPText&>& setUp = nullptr)
    {
        const Ref<SceneObject> object = AddRect(stage, {10, 10, width, 180})->GetSceneObject();
        object->SetActive(false);
        Ref<ZPText> text = object->AddComponent<ZPText>();
        text->SetFontSize(28);
        text->SetText(content);
        text->NonBreakingSpace = false;
        if (setUp)
            setUp(*text);
        object->SetActive(true);
        StepFrames();
        return text;
    }

    static Vector3 GlyphAt(const Ref<ZPText>& text, int index)
    {
        return (text->GetMesh().GetVertex(4 * index).Position + text->GetMesh().GetVertex(4 * index + 2).Position) /
            2.0f;
    }

    Ref<Canvas> stage;
};

TEST_F(ZPTextTest, TranslatesItsTermOnceWhenItIsCreated)
{
    InstallLanguages("en", {{"en", {{"甲\n乙", "a b"}, {"甲_2", "second"}, {"甲_[3]_", "third"}}}});
    const std::array<String, 3> cases[] = {{"甲\\n乙", "", u"a\u00A0b"}, {"甲", "2", "second"}, {"甲", "3", "third"}};
    for (const auto& test : cases) {
        const auto text = Show(test[0], 300, [&](ZPText& self) {
            self.Localize = self.NonBreakingSpace = true;
            self.Ver = test[1];
        });
        text->SetEnabled(false);
        text->SetEnabled(true);
        EXPECT_EQ(text->GetText(), test[2]);
    }
}

TEST_F(ZPTextTest, ACoordinateThatWrapsIsClickedOnEitherLine)
{
    std::vector<Vector2> clicked;
    const auto text = Show("123，456 700,1", 120, [&](ZPText& self) {
        self.ShowCoord = true;
        self._CoordCallback = [&](Vector2 coordinate) { clicked.push_back(coordinate); };
    });
    ASSERT_EQ(text->CoordInfos().size(), 1U);
    ASSERT_EQ(text->CoordInfos()[0].Boxes.size(), 2U);

    for (const Rect box : std::vector(text->CoordInfos()[0].Boxes))
        ClickAt(text->GetTransform()->TransformPoint({box.Center(), 0}));
    ClickAt({15, 15});
    EXPECT_THAT(clicked, testing::ElementsAre(Vector2(123, 456), Vector2(123, 456)));
    EXPECT_EQ(text->GetCoordOutputText("[1,2] 3、4"), "<Color=#FFFFFFFF>[1,2]</Color> <Color=#FFFFFFFF>[3、4]</Color>");
}

TEST_F(ZPTextTest, UnderlinesItsColouredSpansAndOtherwisePassesClicksOn)
{
    const auto text = Show("go <color=#ff0000>[12,34]</color>", 380, [](ZPText& self) { self.ShowUnderline = true; });
    const Rect box = text->CoordInfos().at(0).Boxes.at(0);
    const Vector3 line = text->GetTransform()->TransformPoint({box.Center().x, box.y - 3, 0});
    EXPECT_THAT(Pixel(static_cast<int>(line.x), static_cast<int>(line.y)), IsColor(255, 0, 0));
    EXPECT_EQ(text->CoordInfos()[0].Coord, Vector2(12, 34));

    int clicks = 0;
    Attach<Button>(stage)->OnClick.AddListener([&] { ++clicks; });
    Click(text);
    text->ShowUnderline = false;
    Click(text);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ZPTextTest, ArabicReadsFromTheRightWhileNumbersAndLatinKeepTheirOrder)
{
    const auto text = Show("لديك 125 قطعة من Gold في خزينة المدينة الكبيرة", 380,
        [](ZPText& self) { self.IsArabicMix = self.ArabicAlignRight = true; });
    SaveScreenshot("arabic");

    EXPECT_GT(GlyphAt(text, 0).x, 170);
    EXPECT_GT(GlyphAt(text, 0).x, GlyphAt(text, 1).x);
    EXPECT_GT(GlyphAt(text, 3).x, GlyphAt(text, 7).x);
    EXPECT_LT(GlyphAt(text, 5).x, GlyphAt(text, 6).x);
    EXPECT_LT(GlyphAt(text, 17).x, GlyphAt(text, 18).x);
}

TEST_F(ZPTextTest, AnArabicTranslationIsNotTurnedASecondTime)
{
    InstallLanguages("ar", {{"ar", {{"城", "مدينة"}}}});
    const auto text = Show("城", 380, [](ZPText& self) { self.Localize = true; });
    EXPECT_GT(GlyphAt(text, text->GetText().IndexOf(u'\uFEE3')).x, GlyphAt(text, text->GetText().IndexOf(u'\uFE94')).x);
}

TEST_F(ZPTextTest, GermanBreaksAfterAHyphenAndMeasuresItsCurrentText)
{
    I18n::Lang::SetCurrentLangCode("de");
    const auto text = Show("Belagerungs-Verteidigungsanlage", 380);
    SaveScreenshot("german");

    EXPECT_NEAR(GlyphAt(text, 11).y, GlyphAt(text, 10).y, 8);
    EXPECT_GT(GlyphAt(text, 11).x, GlyphAt(text, 10).x);
    EXPECT_LT(GlyphAt(text, 12).y, GlyphAt(text, 11).y - 20);

    text->SetText("Tor");
    StepFrames();
    EXPECT_EQ(text->PreferredWidth(), text->PreferredWidthOf(u"Tor"));
}

} // namespace
} // namespace Zeph
