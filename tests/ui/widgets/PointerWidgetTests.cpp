/*
 * Tests buttons, a slider and masks that react to where the pointer is and for how long it stays.
 * PointerWidgetTest checks values, scales and hits. MaskWidgetTest also counts white pixels, so
 * that what is drawn and what takes the pointer can be compared for the same area.
 */
#include "engine/canvas/PolygonCollider2D.h"
#include "engine/input/events/EventSystem.h"
#include "support/CanvasStage.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "ui/pointer/ContinuousSlider.h"
#include "ui/pointer/EmptyButton.h"
#include "ui/pointer/HollowOutMask.h"
#include "ui/pointer/LongPressButton.h"
#include "ui/pointer/ReverseMask.h"
#include "ui/pointer/ReverseMaskedImage.h"
#include "ui/pointer/ScaleButton.h"
#include "ui/pointer/UIPolygon.h"

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

// Leaves the mouse at the point, so a later step starts from there.
bool IsHit(Vector2 point)
{
    MoveMouse(point);
    return EventSystem::Current()->IsPointerOverObject();
}

class PointerWidgetTest : public EngineTest {
protected:
    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(PointerWidgetTest, ALongPressRepeatsEverFasterUntilItEnds)
{
    const auto button = Add<EmptyButton, LongPressButton>(Stage, {0, 0, 50, 50});
    // A short click before the callback is set must not count towards the long press below.
    Click(button);
    int runs = 0;
    button->SetCallback([&] { ++runs; });
    PressAt({25, 25});
    // The times add up to 0.95, 1.05, 1.35, 1.45 and 1.58 seconds. The third run comes at least
    // 0.3 seconds after the second, but the fourth follows within 0.23, so the pause gets shorter.
    const std::pair<double, int> steps[] = {{0.95, 1}, {0.1, 2}, {0.3, 2}, {0.1, 3}, {0.13, 4}};
    for (const auto& [seconds, expected] : steps) {
        StepSeconds(seconds);
        EXPECT_EQ(runs, expected);
    }
    // Disabling has to end the press for good: enabling the button again must not go on with it.
    button->SetEnabled(false);
    Release();
    button->SetEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(runs, 4);
}

TEST_F(PointerWidgetTest, AScaleButtonAlwaysFindsItsWayBack)
{
    const auto button = Add<Image, ScaleButton>(Stage, {0, 0, 50, 50});
    button->Scale = 0.5f;
    // A material of its own, so that the comparisons below can tell it from the default one.
    button->Material = New<Material>(Material::DefaultUI());
    // Four ways for a press to end: release, leaving the button, disabling it, and a second finger
    // together with a release. Each must bring back both the scale and the material.
    const Action<> endings[] = {Release,
        [] {
            MoveMouse({90, 90});
        },
        [&] { button->SetEnabled(false); },
        [] {
            Finger(1, TouchPhase::Began, {25, 25}), Release();
        }};
    for (const Action<>& end : endings) {
        PressAt({25, 25});
        EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(0.5f));
        EXPECT_EQ(button->TargetGraphic()->GetMaterial(), button->Material);
        EXPECT_FALSE(button->HasSelection());
        end();
        EXPECT_EQ(button->GetTransform()->LocalScale(), Vector3(1.0f));
        EXPECT_EQ(button->TargetGraphic()->GetMaterial(), Material::DefaultUI());
        // Some endings leave the mouse button down or the widget disabled, and the next round
        // needs a fresh press.
        Release();
        button->SetEnabled(true);
    }
}

TEST_F(PointerWidgetTest, ASliderGlidesForATimeThatGoesByTheDistance)
{
    const auto slider = Add<ContinuousSlider>(Stage, {});
    // A glide takes 2 seconds for the whole range, but at least 1: from 1 to 0.9 would be 0.2
    // seconds and takes 1, and from 0.9 to 0.2 is 0.7 * 2 = 1.4.
    const std::tuple<float, double> glides[] = {{1, 2}, {0.9f, 1}, {0.2f, 1.4}};
    for (const auto& [target, seconds] : glides) {
        const float start = slider->Value();
        slider->SetValue(target);
        StepSeconds(seconds / 2);
        EXPECT_NEAR(slider->Value(), (start + target) / 2, 1e-3);
        StepSeconds(seconds / 2 + FrameTime);
        EXPECT_NEAR(slider->Value(), target, 1e-5);
    }
    slider->Easing = true;
    slider->SetValue(0.6f);
    StepSeconds(0.5);
    // From 0.2 to 0.6 takes the minimum of 1 second. Halfway through that time a steady glide
    // would be at 0.4; easing has covered three quarters of the way, 0.2 + 0.3 = 0.55.
    EXPECT_NEAR(slider->Value(), 0.55, 1e-3);
    slider->JumpToValue();
    EXPECT_EQ(slider->Value(), 0.6f);
}

TEST_F(PointerWidgetTest, APolygonTakesPointersOnlyWithinItsOutline)
{
    const auto polygon = Add<UIPolygon>(Stage, {0, 0, 100, 100});
    // The points count from the centre of the rect, (50, 50). The screen point (70, 55) is (20, 5)
    // and lies inside, (70, 80) is (20, 30) and falls into the notch above (20, 10), and (95, 55)
    // is beyond the right edge at 40.
    polygon->GetComponent<PolygonCollider2D>()->Points = {{0, 0}, {40, 0}, {40, 40}, {20, 10}, {0, 40}};
    EXPECT_TRUE(IsHit({70, 55}));
    EXPECT_FALSE(IsHit({70, 80}));
    EXPECT_FALSE(IsHit({95, 55}));
    // The polygon takes pointers but draws nothing.
    EXPECT_EQ(polygon->GetMesh().VertexCount(), 0);
}

class MaskWidgetTest : public PixelTest {
protected:
    const Ref<Canvas> Stage = CreateStage();
};

TEST_F(MaskWidgetTest, AReverseMaskShowsAndHitsOnlyOutside)
{
    const auto mask = Add<Image, ReverseMask>(Stage, {40, 40, 20, 20});
    mask->SetShowMaskGraphic(false);
    // The offset of -40 undoes the mask's own place, so the image covers the stage from (0, 0) to
    // (100, 100) and the mask cuts 20 by 20 out of it.
    Add<ReverseMaskedImage>(mask, {-40, -40, 100, 100});
    EXPECT_TRUE(IsHit({10, 10}));
    EXPECT_FALSE(IsHit({50, 50}));
    EXPECT_EQ(CountPixels({0, 0, 100, 100}, IsColor(255, 255, 255)), 100 * 100 - 20 * 20);
}

TEST_F(MaskWidgetTest, AHoleFollowsItsTargetAndClosesWithoutOne)
{
    const auto target = AddRect(Stage, {10, 10, 30, 20});
    const auto cover = Add<HollowOutMask>(Stage, {0, 0, 100, 100});
    cover->SetTarget(target);
    // Moved after SetTarget, so the hole has to follow: the old place at (15, 15) must be covered
    // again.
    target->SetOffsets({50, 60}, {80, 80});
    EXPECT_FALSE(IsHit({55, 65}));
    EXPECT_TRUE(IsHit({15, 15}));
    EXPECT_EQ(CountPixels({0, 0, 100, 100}, IsColor(255, 255, 255)), 100 * 100 - 30 * 20);
    // The total alone would also fit a hole of the right size in the wrong place.
    EXPECT_EQ(CountPixels({50, 60, 30, 20}, IsColor(255, 255, 255)), 0);

    cover->SetTarget(nullptr);
    EXPECT_TRUE(IsHit({55, 65}));
    EXPECT_EQ(CountPixels({0, 0, 100, 100}, IsColor(255, 255, 255)), 100 * 100);
}

} // namespace
} // namespace Zeph
