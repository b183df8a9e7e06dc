/*
 * Saves preferences, reads them back and damages the file or its storage in between. Values are
 * loaded once per process, so a test that needs a fresh load does the earlier part in a child
 * process, which leaves with _exit and therefore keeps just what it saved. Other tests put a
 * prepared file, pipe or directory in place before their first access. Damaged content is expected
 * to be reported, set aside under a second name and replaced by the values that could be read.
 */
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
#include <sys/stat.h>
#include <unistd.h>

namespace Zeph::Engine {
namespace {

using namespace testing;

/// Earlier runs of the app are child processes.
class SavedPreferences : public Test {
protected:
    // Sets just the path. The folder is not created here, so tests that place something directly
    // in it create it first.
    SavedPreferences() { Application::SetWritablePath(_folder / "data"); }

    Testing::TempDir _folder;
};

TEST_F(SavedPreferences, ReachTheNextRunWithTheirTypes)
{
    const auto firstRun = [] {
        Preferences::SetString("名", "1");
        Preferences::SetInt("int", INT32_MIN);
        // A whole number must come back as a float, although nothing in its value requires a
        // fraction.
        Preferences::SetFloat("whole", 2);
        Preferences::SetFloat("float", 0.1f);
        Preferences::SetInt("gone", 1);
        // Saves "gone" before it is deleted, so the second save has to remove it from an existing
        // file.
        Preferences::Save();
        Preferences::DeleteKey("gone");
        Preferences::Save();
        _exit(0);
    };
    ASSERT_EXIT(firstRun(), ExitedWithCode(0), "");

    EXPECT_EQ(Preferences::GetString("名"), "1");
    // A text that looks like a number is not converted: asking for the wrong type gives the
    // fallback.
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
            // Makes the file large, so that the kill is likely to fall into the middle of a write.
            Preferences::SetString("middle", String::Repeat(u'x', 100000));
            Preferences::SetInt("second", round);
            Preferences::Save();
            // Armed after the first save has finished, so there is a whole file to find. The
            // signal comes 20 ms later and ends the process by default.
            if (round == 0)
                ualarm(20000, 0);
        }
    };
    ASSERT_EXIT(saveUntilKilled(), KilledBySignal(SIGALRM), "");
    // The fallbacks differ, so two missing values do not pass as equal.
    EXPECT_EQ(Preferences::GetInt("first", -1), Preferences::GetInt("second", -2));
}

TEST_F(SavedPreferences, ABadValueIsReportedAndTheRestIsKept)
{
    const Testing::LogCapture log;
    // The number is 2^64 - 1, too large for a preference integer but valid JSON, so the rest of
    // the file can still be read.
    const std::string content = R"({"huge":18446744073709551615,"version":"1.0"})";
    const String path = _folder.Write("data/preferences.json", content);
    EXPECT_EQ(Preferences::GetString("version"), "1.0");
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("preferences.json"), HasSubstr("huge"))));
    // Saving writes a new file without the bad value, and the original content survives unchanged
    // under the other name.
    Preferences::Save();
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), content);
}

TEST_F(SavedPreferences, WhatBreaksOneValueCostsOnlyThatValue)
{
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    // Pairs a file's content with what the report must name. The cases break a value, a key, an
    // escape or the end of the file; the last also has a byte order mark and a repeated key, where
    // the later value wins. Some literals are split because a hex escape would swallow a following
    // letter such as "d".
    const struct {
        std::string Text, Named;
    } cases[] = {
        {"{\"bad\": \"x\xFFy\", \"kept\": \"名\"}", "\"bad\": Invalid UTF-8"},
        {"{\"kept\": \"名\", \"bad\": " + deep + "}", "\"bad\" is not a text"},
        {"{\"bad\": {\"inner\": \"\\\"}\"}, \"kept\": \"名\"}", "\"bad\" is not a text"},
        {"{\"b\xC3"
         "d\": 1, \"kept\": \"名\"}",
            "Invalid UTF-8"},
        {"{\"bad\": 12abc, \"kept\": \"名\"}", "\"bad\" is not a text"},
        {"{\"bad\": \"\\q\", \"kept\": \"名\"}", "unknown escape"},
        {"{\"bad\": \"\xED\xA0\x80\", \"kept\": \"名\"}", "Invalid UTF-8"},
        {"\xEF\xBB\xBF{\"kept\": \"old\", \"kept\": \"名\", \"bad\": \"1.", "ends before the object"},
    };
    for (const auto& [text, named] : cases) {
        // Stops at the first case that fails, as each one costs a child process.
        if (::testing::Test::HasFailure())
            break;
        const auto readBack = [text = text] {
            Testing::TempDir folder;
            Application::SetWritablePath(folder / "data");
            folder.Write("data/preferences.json", text);
            const bool kept = Preferences::GetString("kept") == "名" && !Preferences::HasKey("bad");
            Preferences::Save();
            // The saved file has to match to the byte, so a leftover of the bad entry fails the
            // case.
            const bool clean = File::ReadAllText(folder / "data/preferences.json") == "{\n  \"kept\": \"名\"\n}";
            _exit(kept && clean && File::Exists(folder / "data/preferences.json.damaged") ? 0 : 1);
        };
        // The report is matched against the child's standard error, as its log cannot be inspected
        // from here.
        EXPECT_EXIT(readBack(), ExitedWithCode(0), HasSubstr(named)) << text;
    }
}

TEST_F(SavedPreferences, TextsComeBackUnitForUnitAsWellFormedUtf8)
{
    // Unpaired surrogates are legal in a UTF-16 string but have no UTF-8 form. The third text puts
    // a lone high surrogate right before a valid pair, so pairing must not start one unit too
    // early.
    const std::u16string texts[] = {u"\xD800",
        u"a\xDC00"
        u"b",
        u"\xDBFF\xDBFF\xDFFF", u"😀 名 é", u"\"\\/\x01\n\t\x7F", u""};
    const auto firstRun = [&] {
        for (size_t i = 0; i < std::size(texts); ++i)
            Preferences::SetString(String("text") + String(std::to_string(i)), texts[i]);
        Preferences::SetString(u"\xDC00", "lone key");
        Preferences::Save();
        _exit(0);
    };
    ASSERT_EXIT(firstRun(), ExitedWithCode(0), "");

    // The fallback "none" tells a saved empty text from a missing one.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(Preferences::GetString(String("text") + String(std::to_string(i)), "none").View(), texts[i]) << i;
    EXPECT_EQ(Preferences::GetString(u"\xDC00"), "lone key");
    const std::string file = std::string(AsText(File::ReadAllBytes(_folder / "data/preferences.json")));
    EXPECT_THAT(file, HasSubstr(R"("\ud800")"));
    // Decoding replaces ill-formed bytes, so the text comes back equal only if the file had none.
    // The lone surrogate is therefore stored as an escape.
    EXPECT_EQ(String(file).ToUtf8(), file) << "ill-formed UTF-8";
}

TEST_F(SavedPreferences, AFifoInPlaceOfTheFileIsMovedAsideWithoutWaiting)
{
    const Testing::LogCapture log;
    std::filesystem::create_directory(_folder / "data");
    ASSERT_EQ(mkfifo((_folder / "data/preferences.json").c_str(), 0600), 0);
    // Opening it for reading would wait for a writer.
    alarm(20);
    EXPECT_EQ(Preferences::GetInt("set", -1), -1);
    Preferences::SetInt("set", 1);
    Preferences::Save();
    // Cancels the alarm, which would have ended the whole test process instead of letting it hang.
    alarm(0);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("preferences.json: It is not a regular file")));
    EXPECT_TRUE(std::filesystem::is_fifo(_folder / "data/preferences.json.damaged"));
    EXPECT_THAT(File::ReadAllText(_folder / "data/preferences.json").ToUtf8(), HasSubstr(R"("set": 1)"));
}

TEST_F(SavedPreferences, AnUnreadableFileIsReportedAndGivesFallbacks)
{
    const Testing::LogCapture log;
    // Cut off inside its only value, so nothing can be recovered and the fallback applies.
    _folder.Write("data/preferences.json", R"({"version":"1.)");
    EXPECT_EQ(Preferences::GetString("version", "none"), "none");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("preferences.json: Invalid JSON")));
}

TEST_F(SavedPreferences, WhatFullStorageCannotTakeIsSavedLaterAndSaidOnce)
{
    const Testing::LogCapture log;
    std::filesystem::create_directory(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    // Mounting a disk may not be possible everywhere, and without it the folder would never be
    // full.
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    for (int round = 0; round < 3; ++round) {
        Preferences::SetInt("round", round);
        Preferences::Save();
    }
    // Three failed saves give one warning, and no partly written file is left behind.
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("No space left on device")));
    EXPECT_FALSE(File::Exists(_folder / "data/preferences.json"));

    // The next save writes what the failed ones could not, with nothing new to set.
    disk.Free();
    Preferences::Save();
    EXPECT_THAT(File::ReadAllText(_folder / "data/preferences.json").ToUtf8(), HasSubstr(R"("round": 2)"));

    disk.Fill();
    Preferences::SetInt("round", 3);
    Preferences::Save();
    // The save in between succeeded, so a new failure is worth a second warning. The value stays
    // available in memory.
    EXPECT_THAT(log.Warnings(), SizeIs(2));
    EXPECT_EQ(Preferences::GetInt("round"), 3);
}

TEST_F(SavedPreferences, ADirectoryInPlaceOfTheFileIsMovedAside)
{
    const Testing::LogCapture log;
    const String inside = _folder.Write("data/preferences.json/inside", "kept");
    // Occupies the name the directory is to be moved to, so the move has to get past an older
    // damaged file.
    _folder.Write("data/preferences.json.damaged", "an older damaged file");
    // The first access, even a write, loads the file and so finds the directory; the later save
    // adds no second warning.
    Preferences::SetInt("set", 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("preferences.json: A directory is in the way")));
    Preferences::Save();
    EXPECT_THAT(log.Warnings(), SizeIs(1));
    EXPECT_THAT(log.Errors(), IsEmpty());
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
    // With no room left, a copy of the damaged file could not be written whole, so it has to be
    // renamed.
    disk.Fill();
    EXPECT_EQ(Preferences::GetString("version"), "1.0");
    // The file has already been moved by the time reading returns, before any save.
    EXPECT_EQ(File::ReadAllText(path + ".damaged"), content);

    disk.Free();
    Preferences::Save();
    EXPECT_EQ(File::ReadAllText(path).ToUtf8(), "{\n  \"version\": \"1.0\"\n}");
}

} // namespace
} // namespace Zeph::Engine
