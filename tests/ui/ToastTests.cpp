/*
 * Drives toast messages and the layer that blocks touches, by stepping time and looking at what
 * moved, faded or took a click. The toast tests follow messages from the queue through their rise
 * and fade back into the pool, and check that a reused one keeps nothing from its last use. The
 * blocker test puts a dialog under the layer and uses clicks on its button to tell whether touches
 * get through.
 */
#include "engine/host/Time.h"
#include "resources/ZPResources.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/Alert.h"
#include "ui/toasts/MessageManager.h"
#include "ui/toasts/TouchBlockLayer.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
using testing::FloatNear;

using ToastTest = UiTest;

TEST_F(ToastTest, ToastsComeUpHalfASecondApartAndMoreAreMadeWhenThePoolIsEmpty)
{
    std::vector<float> starts;
    // Without arguments the text is taken as it is, so "{0}" stays. Just the first toast is in
    // place at once; the other eight wait their turn.
    for (int i = 0; i < 9; ++i) {
        const auto hint = MessageManager::Show("{0}", i == 0 ? std::vector<Any>() : std::vector<Any>{i});
        hint->SetOnShowCallback([&] { starts.push_back(Time::Now()); });
        EXPECT_EQ(hint->Text->GetText(), i == 0 ? "{0}" : std::to_string(i));
        EXPECT_EQ(hint->Root()->Position().y > 0, i == 0);
    }
    StepSeconds(1.2);
    EXPECT_THAT(starts, testing::ElementsAre(FloatNear(0, 0.04f), FloatNear(0.5f, 0.04f), FloatNear(1, 0.04f)));

    // Six messages are still waiting here. Destroy must drop them, so the new one starts at once
    // and the count of starts stays at 3 after four more seconds.
    MessageManager::Destroy();
    EXPECT_EQ(MessageManager::Show("fresh")->Root()->Position().y, 1017);
    StepSeconds(4);
    EXPECT_EQ(starts.size(), 3U);
}

TEST_F(ToastTest, AToastRisesFadesAndIsAsNewWhenItIsReusedAtOnce)
{
    const auto hint = MessageManager::Show("first")->SetFontSize(40);
    int shown = 0;
    hint->SetOnShowCallback([&] { ++shown; });
    StepSeconds(0.5);
    EXPECT_EQ(hint->Root()->LocalScale(), Vector3(1));
    EXPECT_EQ(hint->Root()->Position().y, 1017);
    // The toast switches itself off when it has faded. By then it has risen 300 units, from 1017
    // to 1317.
    while (hint->GetSceneObject()->ActiveSelf())
        StepFrames();
    EXPECT_NEAR(Time::Now(), 2.6, 0.05);
    EXPECT_EQ(hint->Root()->Position().y, 1317);
    EXPECT_LT(hint->Text->GetColor().a, 0.1);

    // The pool hands back the same object, so the size of 40, the faded colour and the callback
    // must all have been reset; a callback left in place would raise the count to 2.
    ASSERT_EQ(MessageManager::Show("second"), hint);
    StepFrames(5);
    EXPECT_EQ(hint->Text->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(hint->Text->FontSize(), 26);
    EXPECT_EQ(shown, 1);
}

TEST_F(ToastTest, TheBlockerCountsAndRecoversFromOneReleaseTooMany)
{
    const auto layer = ZPResources::LoadInstance("pfb_TouchBlockLayer");
    const auto blocker = TouchBlockLayer::Instance();
    const auto below = Alert::Ok("below");
    below->GetComponent<Canvas>()->SetSortingOrder(100);

    // The count goes 1, 2, 1, so the click below still meets a block and the dialog stays open.
    blocker->SetBlock(true);
    blocker->SetBlock(true);
    blocker->SetBlock(false);
    ClickPart(below, "Box/Ok");
    ASSERT_TRUE(below);

    blocker->SetBlock(false);
    // The count is already 0. The extra release throws, but must leave the count at 0: had it
    // stayed at -1, the later SetBlock(true) would reach just 0 and block nothing.
    EXPECT_THAT(
        [&] { blocker->SetBlock(false); }, testing::ThrowsMessage<Error>(testing::EndsWith("_blockCount = -1")));
    ClickPart(below, "Box/Ok");
    EXPECT_FALSE(below);
    blocker->SetBlock(true);
    EXPECT_TRUE(layer->ActiveSelf());
}

} // namespace
} // namespace Zeph
