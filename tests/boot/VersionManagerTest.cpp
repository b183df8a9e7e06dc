/*
 * Checks what the version manager asks of the update service and how it takes the answers: the
 * address of the request, answers it cannot use, silence or errors, and an update of the whole
 * package. The fixture's server plays the service; its answer is set before the launch that
 * triggers the check, and the result is read from dialogs and logs.
 */
#include "boot/update/VersionManager.h"

#include "BootTest.h"
#include "base/Settings.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"

namespace Zeph::Testing {
namespace {

using namespace Engine;
using namespace testing;

using VersionManagerTest = BootTest;

TEST_F(VersionManagerTest, TheRequestFollowsVersionsLanguageAndTestSwitches)
{
    // Before a launch there is no version to give.
    EXPECT_THROW(VersionManager::GetVersion(), Error);
    Launch();
    const auto url = [](bool isTest = false) { return VersionManager::GetUpdateUrl(isTest).ToUtf8(); };

    VersionManager::SetVersion("release-1.0.7");
    EXPECT_THAT(url(), StartsWith(server.Url("/q27main/ovx/update.php?func=nupdate&platform=local&channel=")));
    EXPECT_THAT(url(), HasSubstr("&ver=0.0.1&")) << "no update has ended in this language yet";
    // As if an update had ended in this language: ver now carries the number out of
    // "release-1.0.7", while installedVersion stays at 0.0.1.
    Preferences::SetString("PreLangCode", "zh");
    EXPECT_THAT(url(), HasSubstr("&ver=1.0.7&installedVersion=0.0.1&platformOS="));
    EXPECT_THAT(url(true), EndsWith("&hotUpdateTest=1"));

    VersionManager::TestPackagetUpdate = true;
    EXPECT_THAT(url(), HasSubstr("platform=pkg_update&"));
    // The first switch is still on, so this also shows that the inner test wins over it.
    Preferences::SetString("hotUpdateTestInner", "true");
    Settings::Override({{"innerTestAccess", "open"}});
    EXPECT_THAT(url(), AllOf(HasSubstr("platform=hotfix_hw&"), EndsWith("&isLocal=open")));

    // The fourth part does not count. Fewer than three parts are an error, and so is a first part
    // such as "release-1", which is no number.
    EXPECT_EQ(VersionManager::verToNum("1.2.3.4"), 1002003);
    EXPECT_THROW(VersionManager::verToNum("1.2"), IndexError);
    EXPECT_THROW(VersionManager::GetVersionNum(), FormatError);
}

TEST_F(VersionManagerTest, AnAnswerThatMakesNoSenseIsShownAndNothingFollows)
{
    const std::pair<std::string, std::string> cases[] = {{"<html>", "FormatException"},
        {R"({"type": 3})", "Undefined update type: Both"}, {R"({"type": 9})", "Undefined update type: 9"},
        {R"({"type": "1"})", "type"}, {R"({"type": 1})", "data"}};
    // Each round launches anew and closes its dialog, so the next AwaitDialog cannot meet an old
    // one.
    for (const auto& [answer, cause] : cases) {
        server.Serve(PatchServer::UpdatePage, answer);
        Launch();
        EXPECT_THAT(AwaitDialog(), StartsWith("版本更新失败： " + answer + " ["));
        EXPECT_THAT(TakeLog(LogType::Error).at(0).ToUtf8(), HasSubstr(cause));
        Press("Ok");
    }
    EXPECT_THAT(TakeGameLog(), IsEmpty());
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(VersionManagerTest, AServiceThatIsSilentOrFailsOffersRetryOrQuit)
{
    const std::string question = "检查游戏版本失败，服务器无响应，请稍后再试。 [取消] [重试]";
    server.Stall(PatchServer::UpdatePage);
    Launch();
    // The question comes only after three requests without an answer. Yes starts another three,
    // which makes the six below.
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 3; }));
    EXPECT_EQ(AwaitDialog(), question);

    server.Serve(PatchServer::UpdatePage, "", 404);
    Press("Yes");
    EXPECT_EQ(AwaitDialog(), question);
    EXPECT_THAT(server.Requests(), SizeIs(6));
    Press("No");
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(VersionManagerTest, APackageUpdateGoesThroughThePlatform)
{
    server.Serve(PatchServer::UpdatePage, R"({"type": 2, "data": {"ver": "2.0.0", "url": "store", "mode": 3}})");
    Launch();
    EXPECT_THAT(AwaitDialog(), AllOf(HasSubstr("2.0.0"), HasSubstr("(store)")));
    Press("Ok");
    // The package update does not hold the player up: after Ok the game starts.
    EXPECT_EQ(AwaitGame().at(0), "shipped started");
}

} // namespace
} // namespace Zeph::Testing
