/*
 * Runs the Android platform against a real Java machine started inside the test process, with test
 * classes from the build folder on the Java side. Calls go out through IPlatform, and their
 * results come back as return values, as C++ errors or through the SDKCallback receiver. The last
 * test needs no Java and checks what the iOS platform answers without its native bridge.
 */
#include "platform/PlatformTest.h"
#include "platform/native/Shell.h"
#include "support/Paths.h"
#include "ui/fields/TouchKeyboardInputField.h"

#include <jni.h>

// The Java machine handles faults of its own making, and frees nothing at exit.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0:handle_segv=0";
}

namespace Zeph {
namespace {

using namespace Testing;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;

class AndroidTest : public PlatformTest<> {
protected:
    // A process can create one Java machine, so each of these tests needs a process of its own.
    // The work is done here and not in the constructor because ASSERT macros need a void function;
    // a failure here also skips the test's body.
    void SetUp() override
    {
        std::string classPath = "-Djava.class.path=" + BuildDir() + "/tests/platform_android/classes";
        std::string check = "-Xcheck:jni";
        // The options point into the two strings above, which must therefore outlive the call that
        // creates the machine.
        JavaVMOption options[] = {{classPath.data()}, {check.data()}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options};
        JavaVM* machine = nullptr;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK);
        ASSERT_TRUE(ZephAttachJava(machine));
        platform = PlatformSdk::GetInstance();
        platform->ResetSDKCallback(receiver);
    }

    std::shared_ptr<IPlatform> platform;
};

TEST_F(AndroidTest, TextsNullsAndExceptionsCross)
{
    // The emoji lie outside the 16-bit range, where JNI's own form of UTF-8 differs from the
    // standard one. The 3 matches the UTF-16 length of the argument: one unit for 中 and two for 😀.
    EXPECT_EQ(platform->GetGameName("中😀"), String("王国🏰中😀3"));
    EXPECT_EQ(platform->GetDeviceIdfa(), std::nullopt);
    EXPECT_EQ(platform->GetTotalRamSize(), 0);
    EXPECT_THAT(
        [&] { platform->GetChannel(); }, ThrowsMessage<Error>(HasSubstr("IllegalStateException: SDK 未初始化")));
    // A method that the Java class lacks becomes an Error when it is called.
    EXPECT_THAT([&] { platform->LikeClick(); }, ThrowsMessage<Error>(HasSubstr("NoSuchMethodError")));
    EXPECT_EQ(TouchKeyboardInputField::MeasureVisibleHeight(), 812);
}

TEST_F(AndroidTest, EachKindOfArgumentArrivesAndSwitchesGuardTheirOperations)
{
    receiver->OnGetOppoVipLevelCallback = Collect();
    platform->GetOppoVipLevel();
    EXPECT_THAT(answers, ElementsAre(""));
    EXPECT_EQ(platform->IsFromGameCenter(), String());

    platform->ShowPrivacy(-2);
    platform->CopyAssetBundleZip("/a");
    EXPECT_TRUE(platform->StartGameCenter());
    // The Java side returns its record of the calls in the order they were made. Main is the name
    // that PlatformTest gives the receiver's scene object.
    EXPECT_EQ(platform->CallNativeFunc("takeCalls", ""),
        String(R"(privacy -2;copy /a;startGameCenter;{"callback":"Main:DoExitGame","otherParams":""};)"));
}

TEST_F(AndroidTest, AnAnswerFromAJavaThreadReachesTheReceiver)
{
    receiver->OnLoginCallback = Collect();
    platform->DoLogin();
    // The answer comes from another thread after DoLogin has returned, so frames are stepped until
    // it arrives. The vector has no lock and relies on the receiver being called during that
    // stepping.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(answers, ElementsAre("欢迎😀"));
}

using BridgelessIosTest = PlatformTest<>;

TEST_F(BridgelessIosTest, EveryAnswerIsEmpty)
{
    const auto platform = PlatformSdk::Switch(PlatformType::Ios);
    EXPECT_EQ(platform->GetChannel(), String());
    EXPECT_EQ(platform->IsFunctionOpen("zeph_flash"), 0);
}

} // namespace
} // namespace Zeph
