/*
 * Runs the interface on screens of six shapes and checks the numbers that come out and the pixels
 * that are drawn. ScreenTest takes a Shape, sets up a screen of its size, and its three tests
 * compare the camera's viewport, the banners, the black margins and the dialogs with the values
 * written in that Shape. The two smaller groups below it need no shape: one binds canvases to the
 * interface camera, the other turns images and a sprite gray. The expected values rest on a design
 * area 750 units wide, so most of them are that area scaled to the screen.
 */
#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "resources/ZPResources.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/ui/UiTest.h"
#include "ui/UguiExtension.h"
#include "ui/dialogs/Alert.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/CameraAdapt.h"
#include "ui/screen/ScreenAdapt.h"
#include "ui/screen/UiCamera.h"
#include "ui/screen/UiCameraBinder.h"
#include "ui/toasts/MessageManager.h"

#if __has_feature(address_sanitizer)
// At exit the leak checker's tracer faults on a block of dynamic thread-local storage that it misreads (a range of
// many gigabytes) in the GL driver's threads, and ends the run with a fatal error after every test has passed.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    // The sanitizer's runtime calls this function by its name at start-up. The option turns off
    // leak detection alone, so bad reads and writes of memory still stop the run.
    return "detect_leaks=0";
}
#endif

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

// One screen and the results expected on it. The instances at the end of the suite give the fields
// in this order, without names.
struct Shape {
    int Width;
    int Height;
    // Horizontal goes with a screen wider than 750:1334, which leaves margins at the left and
    // right; Vertical goes with a taller one, which leaves them at the bottom and top.
    AdaptResolution Resolution;
    /// In pixels.
    Rect Viewport;
    // Name of the banner to look at, spelled exactly as the test names its rects: "Top" has a
    // capital and "right" has none.
    const char* Bar;
    // In canvas units, not pixels: a margin of 91.5 pixels at a scale of 1.5 moves the bar by 61.
    Vector2 BarPosition;
};

class ScreenTest : public testing::WithParamInterface<Shape>, public PixelTest {
protected:
    // The parameter is set before the fixture is constructed, so it can be read here. The screen
    // and the interface must get the same size, or the expected viewports would not match the
    // drawn pixels.
    ScreenTest() : PixelTest(GetParam().Width, GetParam().Height) { SetUpUi(GetParam().Width, GetParam().Height); }
};

TEST_P(ScreenTest, LetterboxesTheCameraAndMovesTheBanners)
{
    const Shape& shape = GetParam();
    const Ref<Camera> camera = UiCamera::Camera();
    EXPECT_EQ(ScreenAdapt::Resolution(), shape.Resolution);
    EXPECT_NEAR(glm::distance(ScreenAdapt::RealOrigin, shape.Viewport.Min()), 0, 0.02);
    // Twice the centre is compared with the viewport's size alone, without its origin, so the
    // centre is measured from the viewport's corner and not from the screen's.
    EXPECT_NEAR(glm::distance(2.0f * ScreenAdapt::RealCenter(), shape.Viewport.Size()), 0, 0.02);
    EXPECT_NEAR(ScreenAdapt::ScreenPixPosToAnchorPos({750, 0}).x, shape.Viewport.width, 0.02);

    const auto scene = SceneObject::Create()->AddComponent<CameraAdapt2>();
    scene->GetComponent<Camera>()->Orthographic = true;
    // The size times the aspect has to stay 750. At 750 by 1334 the size of 1334 already gives
    // that; with a viewport of 1125 by 2253 it must grow to 750 * 2253 / 1125 = 1502.
    scene->InitOrthograhpicSize = 1334;
    scene->UpdateAspect();
    EXPECT_EQ(scene->GetComponent<Camera>()->Viewport, camera->Viewport);
    EXPECT_NEAR(scene->GetComponent<Camera>()->OrthographicSize * camera->Aspect(), 750, 0.01);

    // The canvas and its four named rects have to exist before SetBannerAdapter runs, because the
    // test reads back the position which that call gives to one of them.
    BannerAdapter::BannerCanvas = CreateStage();
    for (const char* name : {"Top", "Bottom", "left", "right"})
        AddRect(BannerAdapter::BannerCanvas, {})->SetName(name);
    BannerAdapter::SetBannerAdapter(false);
    const auto bar = UguiExtension::Find(BannerAdapter::BannerCanvas->GetTransform(), shape.Bar);
    EXPECT_NEAR(glm::distance(UguiExtension::AnchoredPosition(bar), shape.BarPosition), 0, 0.02);
}

TEST_P(ScreenTest, DialogsFitAndBarsCoverExactlyTheMargins)
{
    const Shape& shape = GetParam();
    // The panel is larger than the canvas of every shape, so wherever the black bars leave the
    // screen open its colour shows: 0.3, 0.5 and 0.4 of 255 are 77, 128 and 102 when rounded.
    AddPanel(CreateStage(), {0, 0, 3000, 3000}, {0.3f, 0.5f, 0.4f, 1});
    ScreenAdapt::HandleBlackBar();
    StepFrames();
    const Vector2 corner = shape.Viewport.Min();
    // One pixel inward from the rounded corner avoids a pixel that the viewport covers in part.
    // The point for the bar lies halfway into the margin: a corner at y = 91.5 gives row 45.
    EXPECT_THAT(Pixel(RoundToInt(corner.x) + 1, RoundToInt(corner.y) + 1), IsColor(77, 128, 102));
    // A margin of a fraction of a pixel has no pixel of its own to look at.
    if (corner.x >= 2 || corner.y >= 2)
        EXPECT_THAT(Pixel(FloorToInt(corner.x / 2), FloorToInt(corner.y / 2)), IsColor(0, 0, 0));

    const auto dialog = Alert::YesNo("Send 1,200 soldiers to the northern pass?\n派遣部队前往北方关隘？");
    MessageManager::Show("The walls have been repaired");
    StepSeconds(0.05);
    StepFrames();
    const auto yes = dialog->GetYesButton();
    // A tenth of the way in from the left and at half height, the point has to show the button's
    // own face; a label that reached this far would break the colour check.
    const Vector2 edge = ScreenPointOf(yes, {0.1f, 0.5f});
    EXPECT_THAT(Pixel(RoundToInt(edge.x), RoundToInt(edge.y)), IsColor(0xF2, 0xB2, 0x4C));
    // The button is 270 units wide and scales with the viewport, not with the screen: 405 pixels
    // where the viewport is 1125 wide, but about 219 on the 1920 by 1080 screen, where it is 607.2
    // wide.
    EXPECT_NEAR(ScreenPointOf(yes, {1, 0}).x - ScreenPointOf(yes, {0, 0}).x, 270 * shape.Viewport.width / 750, 1);
    SaveScreenshot(Format("dialog-{0}x{1}", shape.Width, shape.Height).ToUtf8());
}

/// Looks at the boxes of a message that is far too long for any screen, and at their buttons.
TEST_P(ScreenTest, ALongDialogStaysOnTheScreenWithItsButtonsWhole)
{
    const Shape& shape = GetParam();
    String stack = "NullReferenceException: Object reference not set to an instance of an object";
    for (int line = 1; line <= 60; ++line)
        stack += Format("\n  at Army.March{0} ()", line);
    // Each x becomes 15 characters, which makes 15,000, and the cut leaves exactly 1000: 66 whole
    // sentences and the first 10 characters of another.
    const String longText = String::Repeat('x', 1000).Replace("x", "Hold the pass. ").Substring(0, 1000);
    // Open is a function so that each box is made inside the loop, after the one before it has
    // been closed, and not while the table is built.
    struct Case {
        std::function<Ref<AlertBox>()> Open;
        std::vector<const char*> Buttons;
    };
    const Case cases[] = {{[&] { return Alert::Ok(longText); }, {"Box/Ok"}},
        {[&] { return Alert::Error(stack); }, {"Box/No", "Box/Yes"}}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Buttons.size() == 1 ? "Ok" : "Error");
        const Ref<AlertBox> dialog = item.Open();
        StepFrames();
        const Ref<Transform> root = dialog->GetTransform();
        const auto box = UguiExtension::Find<RectTransform>(root, "Box");
        // Makes sure that the text really is taller than the well that holds it. With a text that
        // fits, the checks below would pass without testing anything.
        EXPECT_GT(dialog->AlertText->PreferredHeight(), UguiExtension::Find<RectTransform>(root, "Box/Well")->Size().y);
        EXPECT_GE(ScreenPointOf(box, {0, 0}).y, 0);
        EXPECT_LE(ScreenPointOf(box, {1, 1}).y, static_cast<float>(shape.Height));
        for (const char* path : item.Buttons) {
            const auto button = UguiExtension::Find<Image>(root, path);
            // Both ends of the button are drawn in its own colour, so no part of it is cut off.
            for (const float y : {0.08f, 0.92f}) {
                const Vector2 point = ScreenPointOf(button, {0.5f, y});
                const Color32 colour = Color32(button->GetColor());
                EXPECT_THAT(Pixel(RoundToInt(point.x), RoundToInt(point.y)), IsColor(colour.r, colour.g, colour.b))
                    << path << " at " << y;
            }
        }
        SaveScreenshot(Format("long-dialog-{0}-{1}x{2}", item.Buttons.size(), shape.Width, shape.Height).ToUtf8());
        // Without this the first box would still be open while the pixels of the second are read.
        dialog->Close();
    }
}

// A wider screen keeps its full height: 2048 * 750 / 1334 = 1151.42 pixels of width, a margin of
// (1536 - 1151.42) / 2 = 192.29, and 125.25 units after division by the scale 2048 / 1334. A
// taller screen keeps its full width, and its viewport grows to 1502 units of height, not just
// 1334: at 1125 by 2436 the scale is 1.5, so it is 2253 pixels high with margins of 91.5. The
// second shape misses the design ratio by so little that its margin is 0.27 of a pixel.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTest,
    testing::Values(Shape{750, 1334, AdaptResolution::Expected, {0, 0, 750, 1334}, "Top", {0, 0}},
        Shape{1080, 1920, AdaptResolution::Horizontal, {0.27f, 0, 1079.46f, 1920}, "right", {-0.1875f, 0}},
        Shape{1080, 2340, AdaptResolution::Vertical, {0, 88.56f, 1080, 2162.88f}, "Top", {0, -61.5f}},
        Shape{1125, 2436, AdaptResolution::Vertical, {0, 91.5f, 1125, 2253}, "Top", {0, -61}},
        Shape{1536, 2048, AdaptResolution::Horizontal, {192.29f, 0, 1151.42f, 2048}, "right", {-125.25f, 0}},
        Shape{1920, 1080, AdaptResolution::Horizontal, {656.40f, 0, 607.20f, 1080}, "right", {-810.78f, 0}}));

using BinderTest = UiTest;

TEST_F(BinderTest, TheBinderDrawsItsCanvasThroughTheInterfaceCameraAndAddsOneWhereThereIsNone)
{
    const Ref<SceneObject> bare = SceneObject::Create();
    const Ref<SceneObject> overlay = SceneObject::CreateRect();
    overlay->AddComponent<Canvas>();
    // The first object starts without a canvas and the second with one, so the loop covers both
    // the adding and the reuse. The count after it shows that the existing canvas did not get a
    // second beside it.
    for (const Ref<SceneObject>& object : {bare, overlay}) {
        object->AddComponent<UiCameraBinder>();
        const Ref<Canvas> canvas = object->GetComponent<Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->GetRenderMode(), RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->WorldCamera(), UiCamera::Camera());
    }
    EXPECT_EQ(overlay->GetComponents<Canvas>().size(), 1u);
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
}

using GrayTest = PixelTest;

TEST_F(GrayTest, GraysTheImagesBelowAnObjectAndOneSprite)
{
    SetUpUi(200, 200);
    const auto parent = AddPanel(CreateStage(), {0, 0, 100, 100}, {1, 0, 0, 1});
    AddPanel(parent, {50, 0, 50, 100}, {1, 0, 0, 1});
    // Gray goes to the images below the object and not to the object's own: the point at x = 10,
    // where only the parent lies, stays red, while x = 60 lies on the child. Pure red turns into
    // 76, about 0.3 of 255.
    UguiExtension::SetGameObjectGray(parent->GetSceneObject());
    StepFrames();
    EXPECT_THAT(Pixel(10, 10), IsColor(255, 0, 0));
    EXPECT_THAT(Pixel(60, 10), IsColor(76, 76, 76));

    const auto sprite = SceneObject::Create()->AddComponent<SpriteRenderer>();
    // The sprite must get its value without a write to the shared asset, which is loaded again
    // below and must still have a saturation of 0. Otherwise one sprite's setting would show on
    // all users of that material.
    UguiExtension::SetGray(sprite, true, 0.25f);
    EXPECT_EQ(sprite->SharedMaterial()->GetFloat("_Saturation"), 0.25f);
    EXPECT_EQ(ZPResources::Load<Material>("mat_sprite_gray")->GetFloat("_Saturation"), 0);
}

} // namespace
} // namespace Zeph
