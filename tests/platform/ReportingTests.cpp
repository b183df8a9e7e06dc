/*
 * Follows a logged exception or error to the two places where it ends up: the dialog shown to the
 * player, and the CrashReports file in the writable folder. The fixture installs the dialog's
 * handler with no getters, and tests that need some call Init again. Tests of the file set up
 * CrashAgent, directly or through BuglySDK, and then read the file back. TakeLog empties the
 * captured messages of one type, so a later check counts just the messages logged after it.
 */
#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Settings.h"
#include "engine/host/Application.h"
#include "platform/PlatformTest.h"
#include "platform/reporting/BuglySDK.h"
#include "platform/reporting/CrashAgent.h"
#include "platform/reporting/ZPDefaultExceptionHandle.h"
#include "support/SmallDisk.h"
#include "ui/dialogs/AlertError.h"

#include <filesystem>
#include <thread>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
namespace Handle = ZPDefaultExceptionHandle;

class ReportingTest : public PlatformTest<> {
protected:
    // Without getters, each field of the dialog's header that comes from one reads "null".
    ReportingTest() { Handle::Init(nullptr, nullptr, nullptr, nullptr, nullptr); }
    // The exceptions here are logged on purpose, so they are taken out of the captured log before
    // the base fixture is destroyed.
    ~ReportingTest() override { TakeLog(LogType::Exception); }

    static void Fail() { Log::Exception(InvalidOperationError("broken")); }
};

TEST_F(ReportingTest, OnlyAMainThreadExceptionOpensTheDialogAndOnlyOneAtATime)
{
    Log::Error("an error");
    // The join makes sure that the exception has been logged before the frames run, so a dialog
    // merely put off to a later frame would show up as well.
    std::thread(Fail).join();
    StepFrames();
    EXPECT_THAT(OpenDialogs<AlertError>(), testing::IsEmpty());

    // The second Fail of a round finds a dialog open and adds none. The second round shows that
    // closing the dialog lets the next exception open a new one.
    for (int round = 0; round < 2; ++round) {
        Fail();
        Fail();
        const auto dialogs = OpenDialogs<AlertError>();
        ASSERT_EQ(dialogs.size(), 1U);
        // An InvalidOperationError appears under the name InvalidOperationException. The time
        // differs from run to run, so the pattern accepts whatever stands there.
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
    // The fourth getter supplies Version and the fifth Uid. The fifth throws, so its field falls
    // back to "null" while Version still shows 1.2.
    Handle::Init(
        nullptr, nullptr, nullptr, [] { return "1.2"; }, []() -> String { throw NullReferenceError("no player yet"); });
    Fail();
    const auto dialogs = OpenDialogs<AlertError>();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_THAT(dialogs[0]->AlertText->GetText().ToUtf8(), testing::StartsWith("Version=1.2,Uid=null,"));
}

TEST_F(ReportingTest, AMissingTemplateIsLoggedOnceBesideTheOriginalError)
{
    // The dialog's template is not found under this path, so opening the dialog fails with an
    // exception of its own. That one raises the count to 2 but is absent from the captured
    // messages, because what a log handler logs reaches no listener.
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
    // Init needs GetVersion. The failed call does not count as the set-up, since the next Init
    // still takes effect.
    EXPECT_THROW(BuglySDK::Init(false), NullReferenceError);
    BuglySDK::GetVersion = [] { return "1.2.3"; };
    BuglySDK::Init(true);
    // Ignored, because the agent is already set up: the report below still carries "abroad", the
    // id chosen by Init(true).
    BuglySDK::Init(false);
    BuglySDK::SetUid("42");

    Log::Warning("a warning");
    Log::Error("an error");
    // The whole file is read as one JSON text, so it has to hold the error's report and nothing
    // for the warning. The time is dropped because it varies.
    Json report = ReadJsonFile(Writable / "CrashReports");
    report.erase("time");
    EXPECT_EQ(ToJsonText(report),
        R"({"appId":"abroad","channel":"0","version":"1.2.3","user":"42","name":"LoggedError",)"
        R"("message":"an error","stack":""})");
}

TEST_F(ReportingTest, FullStorageSaysOnceThatReportsAreLostAndLaterOnesLand)
{
    const SmallDisk disk(Writable.Path());
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    CrashAgent::InitWithAppId("app");
    // As the crash reporter's queue delivers them: what a log handler logs would reach no listener.
    for (int i = 0; i < 3; ++i)
        CrashAgent::ReportCaught("Test", "lost", "");
    // Three lost reports give one warning. Taking it here leaves the log empty for the count at
    // the end of the test.
    const std::vector<String> warnings = TakeLog(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(warnings[0].Contains("No space left on device")) << warnings[0].ToUtf8();

    disk.Free();
    CrashAgent::ReportCaught("Test", "kept", "");
    EXPECT_EQ(ReadJsonFile(Writable / "CrashReports")["message"], "kept");
    // A report has landed since the first warning, so the next loss is announced again.
    disk.Fill();
    // More than the room left in the file's last page.
    CrashAgent::ReportCaught("Test", String::Repeat(u'x', 5000), "");
    EXPECT_THAT(TakeLog(LogType::Warning), testing::SizeIs(1));
}

TEST_F(ReportingTest, TheReportsKeepTheNewestWholeLinesUnderTheirCapFromRunToRun)
{
    const String path = Writable / "CrashReports";
    std::string earlier;
    // Leaves a file of one and a half times the cap from an earlier run, written before Init, so
    // the agent starts with too much and has to cut it down.
    while (earlier.size() <= CrashAgent::MaxReportsSize * 3 / 2)
        earlier += R"({"name":"LoggedError","message":"from an earlier run"})"
                   "\n";
    File::WriteAllText(path, String(earlier));
    PlatformSdk::Switch(PlatformType::Local);
    BuglySDK::GetVersion = [] { return "1.2.3"; };
    BuglySDK::Init(false);

    // Each of these characters takes three bytes in UTF-8, so a message has about 1500 bytes and
    // the 6000 messages go far beyond the cap.
    const String filler = String::Repeat(u'错', 500);
    for (int i = 0; i < 6000; ++i) {
        Log::Error(Format("{0} {1}", i, filler));
        // Checked after each report, so the file may not exceed the cap even for a moment between
        // two reports, the first included.
        ASSERT_LE(std::filesystem::file_size(path.ToUtf8()), CrashAgent::MaxReportsSize) << i;
    }
    TakeLog(LogType::Error);

    const String content = File::ReadAllText(path);
    // The cap counts bytes and Length counts characters of up to three bytes here. A file at least
    // half full therefore has no fewer than a sixth of the cap in characters.
    EXPECT_GE(content.Length(), CrashAgent::MaxReportsSize / 2 / 3);
    std::vector<String> messages;
    for (const String& line : content.Split(u"\n")) {
        // A line cut in the middle would fail to parse here.
        if (!line.IsEmpty())
            messages.push_back(ParseJson(line)["message"].get<String>());
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "5999 " + filler);
    // The kept messages must be the last ones without a gap. If 100 were left, the first would be
    // number 5900 and the last 5999, with none from the earlier run.
    for (size_t i = 0; i < messages.size(); ++i)
        EXPECT_EQ(messages[i], Format("{0} {1}", 6000 - messages.size() + i, filler));
}

} // namespace
} // namespace Zeph
