/*
 * Puts a fake in place of the native bridge and checks the traffic of the iOS platform in both
 * directions. Calls that go out are recorded as text and answered from a table, and messages that
 * come in through ZephSendMessage wait for a frame before they reach the delegates of the
 * receiver. The tests also pin down what must stay unchanged after an unreadable answer or a
 * failed switch of the platform.
 */
#include "base/File.h"
#include "base/Json.h"
#include "engine/host/Preferences.h"
#include "platform/PlatformTest.h"
#include "platform/native/Shell.h"
#include "platform/reporting/TalkingData.h"
#include "support/PixelTest.h"

#include <map>

namespace {

// One entry per bridge call: the function name, a space and the parameter.
std::vector<std::string> calls;
std::map<std::string, std::string> replies;

} // namespace

const char* ZephNativeBridge(const char* funcName, const char* param)
{
    calls.push_back(std::string(funcName) + " " + param);
    // A function without a reply gets an empty one, because operator[] inserts it. The pointer
    // stays valid until that entry is changed, as a std::map doesn't move its elements.
    return replies[funcName].c_str();
}

namespace Zeph {
namespace {

using namespace Testing;
using testing::ElementsAre;

class IosTest : public PlatformTest<PixelTest> {
protected:
    // Switch needs the receiver's component in the scene, which the base class has set up before
    // this member is initialised.
    const std::shared_ptr<IPlatform> platform = PlatformSdk::Switch(PlatformType::Ios);
};

TEST_F(IosTest, OperationsReachTheBridgeInTheirAgreedForms)
{
    // Comes back as the "3" in the otherParams of bindingAccount.
    Engine::Preferences::SetInt("SERVER_LIST_STATUS", 3);
    platform->BindingAccount();
    platform->RequestProtectData(true, "d");
    platform->SendCommonFuncWithCallback({"f"});
    platform->OpenNaverCafe(12345);
    // 1LL << 40 is 1099511627776, which a 32-bit number could not carry to the bridge.
    platform->UpdateTotalTime(1LL << 40, 2);
    platform->DoPackageUpdate(
        {.data = {.url = "u", .force = 1, .mode = PackageUpdateMode::OPEN_URL}}, [] { ADD_FAILURE(); });
    platform->SetClipText("");
    platform->ShowPrivacy(1);
    // Asks first whether logging is on. The empty reply counts as no, so the question is the only
    // call it makes.
    platform->UploadEvent("off");
    platform->DoSubmitGameInfo(R"({"type":2,"ulevel":7})");
    TalkingData::onMissFailed({"m1", "时间"});
    // Silences the SetLevel(8) that follows. The setLevel 7 in the list comes from the ulevel
    // submitted above.
    TalkingData::SetTDOpen(false);
    TalkingData::SetLevel(8);

    EXPECT_THAT(calls,
        ElementsAre(R"(bindingAccount {"callback":"Main:OnBindingAccount","otherParams":"3"})",
            R"(GetRealNameDataTotalPay {"callback":"Main:OnRequestProtectData","otherParams":"d"})",
            R"(PlatformCommon {"callback":"Main:OnCommonReceive","otherParams":"{\"func\":\"f\",\"param\":null}"})",
            "PlatformOpenNaverCafe 12345", "RefreshTotalTime [1099511627776,2]",
            R"(doPackageUpdate {"url":"u","mode":2,"force":1})", "isFunctionOpen logGuideEnable",
            R"(PlatformSubmitUinfo {"type":2,"ulevel":7})", "setLevel 7",
            R"(onMissionFailed {"messionId":"m1","cause":"时间"})"));
}

TEST_F(IosTest, AnswersAreConvertedAndARaisedFlagIsNotAskedAgain)
{
    // Spaces around a number are accepted for " -1 ", while the memory size is too large for 32
    // bits and becomes 0. The " 1" of getGameConfig doesn't count as oversea.
    replies = {{"isFunctionOpen", " -1 "}, {"getTotalRam", "99999999999"}, {"getGameConfig", " 1"},
        {"getSDKConfig", R"({"LangMode":2})"}};
    EXPECT_EQ(platform->IsFunctionOpen("x"), -1);
    EXPECT_EQ(platform->GetTotalRamSize(), 0);
    EXPECT_FALSE(platform->IsOversea());
    EXPECT_EQ(platform->GetLangConfig().LangMode, 2);

    // The order matters: "x" and "0" leave the flag down, "2" raises it, and the last "0" no
    // longer changes the answer.
    for (const auto& [reply, expected] : {std::pair("x", false), {"0", false}, {"2", true}, {"0", true}}) {
        replies["PlatformIsNeedShowUserCenter"] = reply;
        EXPECT_EQ(platform->IsNeedShowUserCenter(), expected) << reply;
    }
}

TEST_F(IosTest, AnUnreadableLoginAnswerLeavesTheStateAsItWas)
{
    platform->SetLoginData(R"({"login_id":"a","login_session":"s","login_type":2})");
    // In turn: nothing, an array, no login_type, and a number for the session. The last two hold a
    // valid login_id "b", so the name would change if fields were stored before all of them had
    // been read.
    for (const char* bad :
        {"", "[]", R"({"login_id":"b","login_session":"t"})", R"({"login_id":"b","login_session":1,"login_type":1})"})
        EXPECT_THROW(platform->SetLoginData(bad), FormatError) << bad;
    EXPECT_EQ(platform->GetLoginName(), "a");
    EXPECT_TRUE(platform->HasLogin() && platform->CheckNeedBindingAccount(0));

    platform->DoLogout();
    EXPECT_FALSE(platform->HasLogin());
    EXPECT_EQ(platform->GetLoginType(), -1);
}

TEST_F(IosTest, MessagesAreDecodedForTheirDelegates)
{
    receiver->OnShareLinkCallback = receiver->OnSdkAccountReload = receiver->OnPayCallback = Collect();
    receiver->OnCommonCallback = [&](const P_CommonReceiveData& data) { answers.push_back(*data.func + *data.ret); };
    // Five messages give three answers and one logged exception. The unquoted abc is no JSON and
    // fails, null turns into {"code":1}, and OnInvite has no delegate and is passed over without
    // an error.
    ZephSendMessage("Main", "OnShareLink", "\"abc\"");
    ZephSendMessage("Main", "OnShareLink", "abc");
    ZephSendMessage("Main", "DoLogout", nullptr);
    ZephSendMessage("Main", "OnCommonReceive", R"({"func":"f","ret":"r"})");
    ZephSendMessage("Main", "OnInvite", "\"dropped\"");
    StepFrames();
    EXPECT_EQ(TakeLog(Engine::LogType::Exception).size(), 1U);

    // With the delegates gone "paid" must not be added to the answers.
    receiver->Clear();
    ZephSendMessage("Main", "OnPay", "paid");
    StepFrames();
    EXPECT_THAT(answers, ElementsAre("abc", R"({"code":1})", "fr"));
}

TEST_F(IosTest, AScreenshotLandsInsideTheWritableDirectory)
{
    StepFrames();
    platform->ShareScreenshots();
    // The recorded call starts with the function name, so the JSON is taken from the first brace
    // on.
    const String path = ParseJson(calls.at(0).substr(calls[0].find('{'))).at("otherParams").get<String>();
    EXPECT_TRUE(path.StartsWith(Writable / "screenshots_")) << path;
    EXPECT_TRUE(File::Exists(path));
}

TEST_F(IosTest, AFailedSwitchKeepsThePlatform)
{
    using testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT(
        [] { PlatformSdk::Switch(PlatformType(5)); }, ThrowsMessage<Error>(StrEq("Undefined platform type: 5")));
    EXPECT_THROW(PlatformSdk::Switch(PlatformType::Android), InvalidOperationError);
    // Without the receiver even a valid type can't be switched to. The old platform must remain
    // after all three failures.
    DestroyImmediate(receiver);
    EXPECT_THAT([] { PlatformSdk::Switch(PlatformType::Local); },
        ThrowsMessage<Error>(StrEq("Can't find the SDKCallback Component: Main")));
    EXPECT_EQ(PlatformSdk::GetInstance(), platform);
}

} // namespace
} // namespace Zeph
