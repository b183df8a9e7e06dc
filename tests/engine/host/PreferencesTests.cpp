#include "base/Directory.h"
#include "base/File.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SmallDisk.h"

#include <csignal>
#include <filesystem>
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

TEST_F(SavedPreferences, WhatFullStorageCannotTakeIsSavedLaterAndSaidOnce)
{
    const Testing::LogCapture log;
    std::filesystem::create_directory(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    for (int round = 0; round < 3; ++round) {
        Preferences::SetInt("round", round);
        Preferences::Save();
    }
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("No space left on device")));
    EXPECT_FALSE(File::Exists(_folder / "data/preferences.json"));

    // The next save writes what the failed ones could not, with nothing new to set.
    disk.Free();
    Preferences::Save();
    EXPECT_THAT(File::ReadAllText(_folder / "data/preferences.json").ToUtf8(), HasSubstr(R"("round": 2)"));

    disk.Fill();
    Preferences::SetInt("round", 3);
    Preferences::Save();
    EXPECT_THAT(log.Warnings(), SizeIs(2));
    EXPECT_EQ(Preferences::GetInt("round"), 3);
}

TEST_F(SavedPreferences, ADirectoryInPlaceOfTheFileIsMovedAside)
{
    const Testing::LogCapture log;
    const String inside = _folder.Write("data/preferences.json/inside", "kept");
    _folder.Write("data/preferences.json.damaged", "an older damaged file");
    Preferences::SetInt("set", 1);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("preferences.json: A directory is in the way")));
    Preferences::Save();
    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_EQ(File::ReadAllText(_folder / "data/preferences.json.damaged/inside"), "kept");
    EXPECT_THAT(File::ReadAllText(_folder / "data/preferences.json").ToUtf8(), HasSubstr(R"("set": 1)"));
}

TEST_F(SavedPreferences, ADamagedFileOnFullStorageIsMovedAsideWhole)
{
    const Testing::LogCapture log;
    std::filesystem::create_directory(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    SKIP_UNLESS_MOUNTED(disk);
    const std::string content = R"({"huge":18446744073709551615,"version":"1.0"})";
    const String path = _folder.Write("data/preferences.json", content);
    disk.Fill();
    EXPECT_EQ(Preferences::GetString("version"), "1.0");
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), content);

    disk.Free();
    Preferences::Save();
    EXPECT_EQ(File::ReadAllText(path).ToUtf8(), "{\n  \"version\": \"1.0\"\n}");
}

} // namespace
} // namespace Zeph::Engine
