#include "base/File.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "engine/host/Application.h"
#include "platform/PlatformTest.h"
#include "platform/reporting/BuglySDK.h"
#include "platform/reporting/ZPDefaultExceptionHandle.h"
#include "ui/dialogs/AlertError.h"

#include <thread>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
namespace Handle = ZPDefaultExceptionHandle;

class ReportingTest : public PlatformTest<> {
protected:
    ReportingTest() { Handle::Init(nullptr, nullptr, nullptr, nullptr, nullptr); }
    ~ReportingTest() override { TakeLog(LogType::Exception); }

    static void Fail() { Log::Exception(InvalidOperationError("broken")); }
};

TEST_F(ReportingTest, OnlyAMainThreadExceptionOpensTheDialogAndOnlyOneAtATime)
{
    Log::Error("an error");
    std::thread(Fail).join();
    StepFrames();
    EXPECT_THAT(OpenDialogs<AlertError>(), testing::IsEmpty());

    for (int round = 0; round < 2; ++round) {
        Fail();
        Fail();
        const auto dialogs = OpenDialogs<AlertError>();
        ASSERT_EQ(dialogs.size(), 1U);
        EXPECT_THAT(dialogs[0]->AlertText->GetText().ToUtf8(),
            testing::ContainsRegex("^Version=null,Uid=null,Server=null,Time=.*,Platform=null,channel="
                                   "null\n\nInvalidOperationException: broken\n\n"));
        ClickPart(dialogs[0], "Box/No");
    }
    Handle::SetIgnoreError(true);
    Fail();
    EXPECT_THAT(OpenDialogs<AlertError>(), testing::IsEmpty());
}

TEST_F(ReportingTest, AGetterThatThrowsDoesNotHideTheError)
{
    Handle::Init(
        nullptr, nullptr, nullptr, [] { return "1.2"; }, []() -> String { throw NullReferenceError("no player yet"); });
    Fail();
    const auto dialogs = OpenDialogs<AlertError>();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_THAT(dialogs[0]->AlertText->GetText().ToUtf8(), testing::StartsWith("Version=1.2,Uid=null,"));
}

TEST_F(ReportingTest, AMissingTemplateIsLoggedOnceBesideTheOriginalError)
{
    Application::SetReadOnlyPath(ReadOnly.Path());
    Fail();
    const std::vector<String> logged = TakeLog(LogType::Exception);
    EXPECT_THAT(logged, testing::ElementsAre("InvalidOperationException: broken"));
    EXPECT_EQ(Log::ExceptionCount(), 2);
}

TEST_F(ReportingTest, TheAgentIsSetUpOnceAndReportsErrorsButNotWarnings)
{
    Settings::Override({{"crashAppId", "home"}, {"crashAppIdOverseas", "abroad"}});
    PlatformSdk::Switch(PlatformType::Local);
    EXPECT_THROW(BuglySDK::Init(false), NullReferenceError);
    BuglySDK::GetVersion = [] { return "1.2.3"; };
    BuglySDK::Init(true);
    BuglySDK::Init(false);
    BuglySDK::SetUid("42");

    Log::Warning("a warning");
    Log::Error("an error");
    Json report = ReadJsonFile(Writable / "CrashReports");
    report.erase("time");
    EXPECT_EQ(ToJsonText(report),
        R"({"appId":"abroad","channel":"0","version":"1.2.3","user":"42","name":"LoggedError",)"
        R"("message":"an error","stack":""})");
}

} // namespace
} // namespace Zeph
