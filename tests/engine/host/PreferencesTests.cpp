#include "base/File.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

#include <csignal>
#include <gmock/gmock.h>
#include <unistd.h>

namespace Zeph::Engine {
namespace {

using namespace testing;

/// Earlier runs of the app are child processes.
class SavedPreferences : public Test {
protected:
    SavedPreferences() { Application::SetWritablePath(_folder / "data"); }

    Testing::TempDir _folder;
};

TEST_F(SavedPreferences, ReachTheNextRunWithTheirTypes)
{
    const auto firstRun = [] {
        Preferences::SetString("名", "1");
        Preferences::SetInt("int", INT32_MIN);
        Preferences::SetFloat("whole", 2);
        Preferences::SetFloat("float", 0.1f);
        Preferences::SetInt("gone", 1);
        Preferences::Save();
        Preferences::DeleteKey("gone");
        Preferences::Save();
        _exit(0);
    };
    ASSERT_EXIT(firstRun(), ExitedWithCode(0), "");

    EXPECT_EQ(Preferences::GetString("名"), "1");
    EXPECT_EQ(Preferences::GetInt("名", 7), 7);
    EXPECT_EQ(Preferences::GetInt("int"), INT32_MIN);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(SavedPreferences, AKillWhileSavingLeavesOneWholeSetOfValues)
{
    const auto saveUntilKilled = [] {
        for (int round = 0;; ++round) {
            Preferences::SetInt("first", round);
            Preferences::SetString("middle", String::Repeat(u'x', 100000));
            Preferences::SetInt("second", round);
            Preferences::Save();
            if (round == 0)
                ualarm(20000, 0);
        }
    };
    ASSERT_EXIT(saveUntilKilled(), KilledBySignal(SIGALRM), "");
    EXPECT_EQ(Preferences::GetInt("first", -1), Preferences::GetInt("second", -2));
}

TEST_F(SavedPreferences, ABadValueIsReportedAndTheRestIsKept)
{
    const Testing::LogCapture log;
    const std::string content = R"({"huge":18446744073709551615,"version":"1.0"})";
    const String path = _folder.Write("data/preferences.json", content);
    EXPECT_EQ(Preferences::GetString("version"), "1.0");
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("preferences.json"), HasSubstr("huge"))));
    Preferences::Save();
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), content);
}

TEST_F(SavedPreferences, AnUnreadableFileIsReportedAndGivesFallbacks)
{
    const Testing::LogCapture log;
    _folder.Write("data/preferences.json", R"({"version":"1.)");
    EXPECT_EQ(Preferences::GetString("version", "none"), "none");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("preferences.json: Invalid JSON")));
}

} // namespace
} // namespace Zeph::Engine
