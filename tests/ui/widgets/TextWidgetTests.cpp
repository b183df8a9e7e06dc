/*
 * Attaches text widgets and mesh effects to a test canvas and checks the strings, vertices or
 * pixels they produce. A typical test sets properties, steps frames so that the change reaches the
 * mesh, then reads the result; a few hand a small mesh straight to ModifyMesh so that the numbers
 * can be checked by hand. Vertex colours and positions are compared in stream order, so the
 * expectations depend on the order in which the widgets emit their corners. The last tests count
 * drawn pixels instead.
 */
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "i18n/text/ZPText.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/TestContent.h"
#include "ui/Bindings.h"
#include "ui/effects/CurvedText.h"
#include "ui/effects/EffectTextGradient.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/NonBreakingSpaceTextComponent.h"
#include "ui/effects/ShaderOutLine.h"
#include "ui/effects/UIMirror.h"
#include "ui/texts/FlagText.h"
#include "ui/texts/SubTitle.h"
#include "ui/texts/Text4Coord.h"
#include "ui/texts/TextSpace.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

constexpr Color32 White{255, 255, 255};
constexpr Color32 Black{0, 0, 0};

// Keeps the mesh's vertex order, which the expected lists in the gradient test rely on.
std::vector<Color32> ColorsOf(const MeshBuilder& mesh)
{
    std::vector<Color32> colors;
    for (const Vertex& vertex : mesh.Vertices())
        colors.push_back(vertex.Color);
    return colors;
}

class TextWidgetTest : public EngineTest {
protected:
    template <class T = Text>
    Ref<T> AddText(const String& value, float width = 100)
    {
        const Ref<T> text = Add<T>(Stage, {0, 0, width, 100});
        text->SetText(value);
        return text;
    }

    // The fixture is built anew for each test, so widgets of one test are not on the canvas of the
    // next.
    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(TextWidgetTest, CoordinatesAreMarkedAndAnswerToTapsOnEachOfTheirLines)
{
    const auto text = AddText<Text4Coord>("go to 12.34 now", 300);
    // The method works on its argument, not on the label's own text. The full-width comma is
    // accepted; 499 is marked, while 500 and 5000 leave their pairs as plain text.
    EXPECT_EQ(text->GetOutputText("[499，7] 500,1 12,5000"), "<Color=#FFFFFFFF>[499，7]</Color> 500,1 12,5000");
    std::vector<float> taps;
    // Packs both numbers into one float, so (123, 456) is recorded as 123456.
    text->_CoordCallback = [&](Vector2 coord) { taps.push_back(coord.x * 1000 + coord.y); };
    text->SetText("123，456");
    // The label is now too narrow for the seven characters, so the single coordinate wraps and
    // needs one box for each of its two lines.
    text->GetRectTransform()->SetOffsets({0, 0}, {55, 100});
    StepFrames();
    ASSERT_EQ(text->CoordInfos().at(0).Boxes.size(), 2U);
    for (const Rect& box : text->CoordInfos()[0].Boxes)
        ClickAt(RectUtility::LocalToScreen(*text->GetRectTransform(), box.Center(), nullptr));
    // This tap lies outside both boxes and must add nothing, so the list below still has two
    // entries.
    ClickAt({20, 5});
    EXPECT_THAT(taps, ElementsAre(123456, 123456));
    // The colour markup belongs to the output only; the text that was set comes back unchanged.
    EXPECT_EQ(text->GetText(), "123，456");
}

TEST_F(TextWidgetTest, LetterSpacingStartsAfreshOnEachLineAndDisablesAnOutline)
{
    const auto text = AddText("abc\nde");
    StepFrames();
    // A copy taken before the effects are attached, as the baseline for the shifts.
    const MeshBuilder plain = text->GetMesh();
    const auto outline = Attach<Outline>(text);
    Attach<TextSpace>(text)->_textSpacing = 2;
    StepFrames();
    EXPECT_FALSE(outline->Enabled());
    // One shift for each character, the line break included: a, b, c and the break move by 0, 2, 4
    // and 6, then d starts again at 0 and e moves by 2.
    const float shifts[] = {0, 2, 4, 6, 0, 2};
    // Six characters with four vertices each; i / 4 below turns a vertex index into its
    // character's index.
    ASSERT_EQ(text->GetMesh().VertexCount(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(text->GetMesh().GetVertex(i).Position.x - plain.GetVertex(i).Position.x, shifts[i / 4]);
}

TEST_F(TextWidgetTest, SubtitlesKeepToTheirTimeAndLoseNoCharacter)
{
    const auto subtitle = Attach<SubTitle>(Stage);
    const auto text = subtitle->Label = AddText("old");
    text->SetColor({1, 0, 0});
    // An empty list must still clear the label's old text.
    subtitle->SetLines({}, 1, 0.5f);
    StepFrames(5);
    EXPECT_EQ(text->GetText(), "");

    subtitle->SetLines({"01234", "56789"}, 1.5f, 0.5f);
    EXPECT_FLOAT_EQ(subtitle->Interval, 0.05f);
    Frame::Step(0.07);
    // After 0.07 s one interval of 0.05 has passed, and two characters show: the first needs no
    // wait. The rest stays in the string in the label's red with zero alpha.
    EXPECT_EQ(text->GetText(), "01<color=#FF000000>234</color>");
    Frame::Step(0.3);
    // At 0.37 s more than five characters would be due, but the line has only five, so the tag
    // pair is left empty.
    EXPECT_EQ(text->GetText(), "01234<color=#FF000000></color>");
    StepSeconds(5);
    // Long after the last line's time is up, it is still there and complete.
    EXPECT_TRUE(text->GetText().StartsWith("56789<"));

    subtitle->SetLines({"ab", "cd"}, 0.5f, 0.5f);
    StepFrames();
    // The tag directly after the line means that no character of it is still hidden, even with
    // this short timing.
    EXPECT_TRUE(text->GetText().StartsWith("ab<"));
    StepSeconds(0.6);
    EXPECT_TRUE(text->GetText().StartsWith("cd<"));
}

TEST_F(TextWidgetTest, GradientsColourByCornerOrder)
{
    const auto letter = AddText("H");
    const auto perLetter = Attach<EffectTextGradient>(letter);
    perLetter->colorTop = White;
    perLetter->colorBottom = Black;
    const auto line = AddText("H");
    const auto gradient = Attach<Gradient>(line);
    const auto image = Add<Image>(Stage, {0, 0, 10, 10});
    Attach<Gradient>(image);
    const auto flat = Add<Image>(Stage, {0, 0, 10, 0});
    Attach<Gradient>(flat);
    StepFrames();
    // Each letter becomes two triangles of three vertices: white, white, black and then black,
    // black, white, with two corners repeated.
    EXPECT_THAT(ColorsOf(letter->GetMesh()), ElementsAre(White, White, Black, Black, Black, White));
    EXPECT_THAT(ColorsOf(line->GetMesh()), ElementsAre(White, White, Black, Black));
    // The same effect that starts white on the label's four vertices starts black on the image's.
    EXPECT_THAT(ColorsOf(image->GetMesh()), ElementsAre(Black, Black, White, White));
    // With no height there is no span to blend over, and each vertex gets the dark end.
    EXPECT_THAT(ColorsOf(flat->GetMesh()), ElementsAre(Black, Black, Black, Black));

    const Vertex corners[] = {{{0, 0, 0}}, {{0, 2, 0}}, {{1, 1, 0}}};
    MeshBuilder triangle;
    triangle.SetStream(corners);
    perLetter->ModifyMesh(triangle);
    // Three vertices do not make up a letter's six, so the effect leaves them; had it coloured
    // them, the third would be black as above.
    EXPECT_THAT(ColorsOf(triangle), ElementsAre(White, White, White));
    gradient->ModifyMesh(triangle);
    // Here the colour follows the height: y = 0 gives black, y = 2 white, and y = 1 lies halfway,
    // 127.5 rounded to 128.
    EXPECT_THAT(ColorsOf(triangle), ElementsAre(Black, White, Color32(128, 128, 128)));
}

TEST_F(TextWidgetTest, AMirrorDoublesASimpleImage)
{
    const auto image = Add<Image>(Stage, {0, 0, 200, 100});
    image->SetSprite(New<Sprite>(New<Texture2D>(64, 32), Rect{0, 0, 64, 32}));
    const auto mirror = Attach<UIMirror>(image);
    mirror->Type = UIMirror::MirrorType::Quarter;
    StepFrames();
    // Four quarters of two triangles each, at three vertices a triangle.
    ASSERT_EQ(image->GetMesh().VertexCount(), 24);
    // Taking absolute values folds the four quarters onto one. An outer corner at (±100, ±50) has
    // UV (0, 0), and the centre, where the quarters meet, has UV (1, 1).
    for (const Vertex& vertex : image->GetMesh().Vertices())
        EXPECT_EQ(glm::abs(Vector2(vertex.Position)), Vector2(100, 50) * (1.0f - vertex.Uv0));

    mirror->Type = UIMirror::MirrorType::Vertical;
    mirror->SetNativeSize();
    // The sprite is 64 by 32; a vertical mirror doubles only the height.
    EXPECT_EQ(image->GetRect().Size(), Vector2(64, 64));
    // The mirror acts on simple images only, so a sliced one keeps its plain quad.
    image->SetType(ImageType::Sliced);
    StepFrames();
    EXPECT_EQ(image->GetMesh().VertexCount(), 4);
}

TEST_F(TextWidgetTest, ACurveKeepsTheEndsAndDropsTheMiddle)
{
    const auto curve = Add<CurvedText>(Stage, {0, 0, 100, 10});
    curve->GetTransform()->SetLocalPosition(Vector3(0.0f));
    const Vertex points[] = {{{-50, 0, 0}}, {{0, 0, 0}}, {{30, 0, 0}}};
    MeshBuilder mesh;
    mesh.SetStream(points);
    curve->ModifyMesh(mesh);
    // The radius is half of the rectangle's width of 100.
    EXPECT_EQ(curve->curveRadians, 50);
    // Each point drops by the height of a circle of radius 50 at its x: sqrt(2500 - x * x) is 0 at
    // -50, 50 at 0 and 40 at 30.
    EXPECT_EQ(Vector3(mesh.GetVertex(0).Position.y, mesh.GetVertex(1).Position.y, mesh.GetVertex(2).Position.y),
        Vector3(0, -50, -40));
}

TEST_F(TextWidgetTest, SpacesStopBreaking)
{
    const auto object = AddRect(Stage, {})->GetSceneObject();
    // Kept inactive until both components are in place, so that the text set beforehand is tested
    // too and not just later changes.
    object->SetActive(false);
    const auto text = object->AddComponent<ZPText>();
    // Switches off the label's own setting, so that the replacement can only come from the
    // attached component.
    text->NonBreakingSpace = false;
    text->SetText("a b");
    object->AddComponent<NonBreakingSpaceTextComponent>();
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), u"a\u00A0b");
    text->SetText("a b c");
    EXPECT_EQ(text->GetText(), u"a\u00A0b\u00A0c");
}

class TextPixelTest : public PixelTest {
protected:
    // Runs before each test's body, so the bindings and the content path are in place before any
    // widget is created.
    TextPixelTest()
    {
        Registry::Global().Include(RegisterUiBindings);
        Application::SetReadOnlyPath(PackedContentDir());
    }
};

TEST_F(TextPixelTest, TheShaderDrawsAnOutlineInItsColourWhileTheEffectIsOn)
{
    const auto text = Add<Text>(CreateStage(), {20, 20, 160, 160});
    text->SetFontSize(80);
    text->SetText("H");
    const auto outline = Attach<ShaderOutLine>(text);
    outline->SetEffectColor({0.5f, 1, 0.2f});
    outline->SetEffectDistance({2, 2});
    StepFrames();
    const int face = CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255));
    // The effect colour in bytes: 0.5 * 255 rounds to 128, and 0.2 * 255 is 51.
    EXPECT_GT(CountPixels({0, 0, 200, 200}, IsColor(128, 255, 51)), 300);

    outline->SetEnabled(false);
    StepFrames();
    EXPECT_EQ(CountPixels({0, 0, 200, 200}, IsColor(128, 255, 51)), 0);
    // Removing the outline must leave the letter itself nearly as it was; the tolerance covers
    // pixels at its edges.
    EXPECT_NEAR(CountPixels({0, 0, 200, 200}, IsColor(255, 255, 255)), face, 20);
}

TEST_F(TextPixelTest, AFlagGetsItsTextAsATextureEachTimeItIsEnabled)
{
    const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
    const auto flag = Attach<FlagText>(renderer);
    // Asks the renderer again at each call, because enabling the flag replaces the texture.
    const auto texture = [&] {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.GetTexture("_Texture_text").As<RenderTexture>();
    };
    // Steps frames first so that pending drawing is done, then counts the pixels that are more
    // than half opaque.
    const auto ink = [&] {
        StepFrames();
        const std::vector<Color32> pixels = texture()->ReadPixels()->GetPixels32();
        return std::count_if(pixels.begin(), pixels.end(), [](Color32 pixel) { return pixel.a > 128; });
    };
    flag->SetTextStr("I");
    const auto thin = ink();
    EXPECT_GT(thin, 50);
    // Whatever was needed to draw the text leaves no second root object in the scene.
    EXPECT_EQ(Scene::Roots().size(), 1U);
    flag->SetTextStr("魏");
    // A new string alone does not redraw: the count is still that of the thin letter.
    EXPECT_EQ(ink(), thin);

    const Ref<RenderTexture> first = texture();
    flag->SetEnabled(false);
    flag->SetEnabled(true);
    // Enabling again draws the new string, whose dense character covers far more than the single
    // stroke.
    EXPECT_GT(ink(), 2 * thin);
    // The handle to the earlier texture now tests false, so the old texture is gone and does not
    // pile up with each enabling.
    EXPECT_FALSE(first);
}

} // namespace
} // namespace Zeph
