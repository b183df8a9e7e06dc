/*
 * Runs the game's log file through its life: opening with Init, stamped writes, draining with
 * GetLog, closing with Clear, and switching itself off when storage fails. The fixture points the
 * writable path into a temporary folder and uses the shared logger instance, so a test calls Init
 * again before it expects lines in its own folder. The tests compare the file and the returned
 * text with the time stamps replaced, since those differ from run to run.
 */
#include "base/Directory.h"
#include "base/File.h"
#include "base/Regex.h"
#include "core/diagnostics/GameLogger.h"
#include "engine/host/Application.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SmallDisk.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace Zeph {
namespace {

using namespace testing;

class DebugLog : public testing::Test {
protected:
    DebugLog() { Engine::Application::SetWritablePath(_folder / "data"); }

    static String WithoutStamps(const String& log)
    {
        // Month, day and time carry no leading zeros, so "202435 7:8:9 " becomes "@". Multiline
        // lets ^ match at each line, not just at the start of the log.
        return Regex(R"(^\d{4}[1-9]\d{1,3} (0|[1-9]\d?):(0|[1-9]\d?):(0|[1-9]\d?) )", RegexOptions::Multiline)
            .Replace(log, "@");
    }

    Testing::TempDir _folder;
    GameLogger& _logger = *GameLogger::Instance();
};

TEST_F(DebugLog, AppendsStampedLinesWhileOpenAndEnabled)
{
    const String path = _folder.Write("data/DebugLog", "earlier run\n");
    _logger.Write("before Init");
    _logger.Init();
    // Without arguments the text is written as it is, braces included; with one, as in the next
    // call, it is formatted.
    _logger.Write("{0} kept");
    _logger.Write("{0} 填", 7);
    _logger.SetLogEnable(false);
    _logger.Write("disabled");
    _logger.SetLogEnable(true);

    const String content = File::ReadAllText(path);
    EXPECT_EQ(WithoutStamps(content), "earlier run\n@" + String::Repeat(u'-', 42) + "\n@{0} kept\n@7 填\n");
    // Reading also empties the file, which is why "anew" is its whole content further down.
    EXPECT_EQ(_logger.GetLog(), content);
    _logger.Write("anew");
    // Clear closes the log but leaves the lines already in the file.
    _logger.Clear();
    _logger.Write("closed");
    EXPECT_EQ(_logger.GetLog(), "");
    EXPECT_EQ(WithoutStamps(File::ReadAllText(path)), "@anew\n");
}

TEST_F(DebugLog, KeepsTheNewestWholeLinesUnderItsCapFromRunToRun)
{
    std::string earlier;
    // The file starts at over one and a half times the cap, so Init must cut it down before the
    // first write is measured.
    for (int i = 0; earlier.size() <= GameLogger::MaxFileSize * 3 / 2; ++i)
        earlier += "old " + std::to_string(i) + "\n";
    const String path = _folder.Write("data/DebugLog", earlier);
    // 填 takes three bytes in UTF-8, so a line has over 900 bytes and 6000 of them pass 5 MB in
    // each run.
    const String filler = String::Repeat(u'填', 300);
    for (int run = 0; run < 2; ++run) {
        GameLogger logger;
        logger.Init();
        for (int i = 0; i < 6000; ++i) {
            logger.Write("{0} {1} {2}", run, i, filler);
            ASSERT_LE(std::filesystem::file_size(path.ToUtf8()), GameLogger::MaxFileSize) << run << " " << i;
        }
    }

    const String log = WithoutStamps(File::ReadAllText(path));
    // At least half the cap must survive a cut. The division by three turns bytes into characters.
    EXPECT_GE(log.Length(), GameLogger::MaxFileSize / 2 / 3);
    // A cut in the middle of a line would leave a first line without its stamp, and so without the
    // "@".
    EXPECT_TRUE(log.StartsWith("@")) << log.Substring(0, 20);
    EXPECT_TRUE(log.EndsWith("@1 5999 " + filler + "\n"));
    GameLogger reader;
    reader.Init();
    const String kept = WithoutStamps(reader.GetLog());
    EXPECT_TRUE(kept.StartsWith(log)) << kept.Substring(0, 20);
    EXPECT_EQ(File::ReadAllText(path), "");
}

TEST_F(DebugLog, StaysSilentWithoutAWritableDirectory)
{
    Directory::Delete(_folder / "data");
    _logger.Init();
    _logger.Write("{malformed", 1);
    EXPECT_FALSE(Directory::Exists(_folder / "data"));
}

TEST_F(DebugLog, TurnsItselfOffWithOneWarningWhenTheFileCannotBeOpened)
{
    // Exactly one warning may appear, from Init or the writes after it. Enabling the log again
    // must not reopen the file or repeat the warning.
    const auto expectOff = [&](const std::string& reason) {
        const Testing::LogCapture log;
        _logger.Init();
        _logger.Write("dropped");
        _logger.SetLogEnable(true);
        _logger.Write("dropped too");
        EXPECT_THAT(log.Warnings(), ElementsAre(AllOf(HasSubstr("DebugLog"), HasSubstr(reason))));
        EXPECT_EQ(_logger.GetLog(), "");
    };
    Directory::Create(_folder / "data/DebugLog");
    expectOff("Is a directory");

    Directory::Delete(_folder / "data/DebugLog");
    const Testing::SmallDisk disk(_folder / "data");
    // The directory case above needs no mount and has already run if this skips the rest.
    SKIP_UNLESS_MOUNTED(disk);
    disk.SetReadOnly(true);
    expectOff("Read-only file system");
}

TEST_F(DebugLog, TurnsItselfOffWithOneWarningWhenStorageFills)
{
    Directory::Create(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    SKIP_UNLESS_MOUNTED(disk);
    _logger.Init();
    disk.Fill();
    const Testing::LogCapture log;
    const String line(std::string(999, 'x'));
    // The file's last page takes a few lines, and then the storage is full.
    for (int i = 0; i < 10; ++i)
        _logger.Write(line);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("No space left on device")));
    const String content = WithoutStamps(File::ReadAllText(_folder / "data/DebugLog"));
    EXPECT_TRUE(content.StartsWith("@" + String::Repeat(u'-', 42) + "\n@" + line + "\n")) << content;
    // A write that fits only in part must not leave a torn line at the end of the file.
    EXPECT_TRUE(content.EndsWith(line + "\n"));

    disk.Free();
    // Another Init brings the logger back once there is room again.
    _logger.Init();
    _logger.Write("again");
    EXPECT_TRUE(WithoutStamps(_logger.GetLog()).EndsWith("\n@again\n"));
}

TEST_F(DebugLog, LosesAndMixesNoLineWhenThreadsWriteWhileItIsRead)
{
    Directory::Create(_folder / "data");
    _logger.Init();
    // Takes the header line out first, so that just the threads' lines are counted.
    _logger.GetLog();
    String log;
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([&] {
                for (int i = 0; i < 500; ++i)
                    _logger.Write("line");
            });
        }
        // The reads drain the file while the writers run. The writers are joined at the end of
        // this block, so the last GetLog below gets whatever is left.
        for (int i = 0; i < 200; ++i)
            log += _logger.GetLog();
    }
    // Joining 2001 empty strings puts in 2000 separators, one for each of the 4 * 500 lines.
    EXPECT_EQ(WithoutStamps(log + _logger.GetLog()), String::Join("@line\n", std::vector<String>(2001)));
}

} // namespace
} // namespace Zeph
