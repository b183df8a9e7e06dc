/*
 * Starts the real client as a child process against a local server and judges it by its output,
 * its exit status and the files in its writable directory. The fixture packs the shipped game; a
 * test that needs an update switches the content with SetGame and then calls ServePatch, which
 * packs into a folder of its own. Launch builds the command line, and RunClicking takes a client
 * with a window through the update dialog. Several tests change the writable directory between
 * launches, so the order of their launches matters.
 */
#include "base/Directory.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "boot/update/FileListJournal.h"
#include "boot/update/InstalledFiles.h"
#include "core/helpers/Util.h"
#include "core/sqlite/SQLiteConnection.h"
#include "engine/host/Application.h"
#include "support/FileAccess.h"
#include "support/SmallDisk.h"
#include "support/TestContent.h"
#include "support/VirtualDisplay.h"
#include "support/boot/PatchServer.h"
#include "support/boot/Process.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <random>
#include <sys/stat.h>
#include <thread>

namespace Zeph::Testing {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class EndToEndTest : public Test {
protected:
    // The shipped game is packed before the test body runs. Content that is added later needs
    // another pack, as DamagedFileTest does for its table.
    EndToEndTest()
    {
        SetGame("Shipped", "Old");
        content.PackWithProjectContent();
    }

    // The edition picks the script assembly and cardPart the name of the card's only child, which
    // the tests look for in the output, as in "with New".
    void SetGame(const std::string& edition, const std::string& cardPart) const
    {
        content.Add("__Scripts.dll", std::string(AsText(File::ReadAllBytes(GameAssembly(edition)))));
        if (cardPart != "New")
            return content.Add("Card.prefab", R"({"children": [{"name": ")" + cardPart + R"("}]})");
        // The new card shows an image of a bundle that only the new manifest names as one that it needs.
        for (const char* suffix : {"", ".meta"}) {
            // The empty suffix copies Panel.png to Patch/Mark.png, and ".meta" copies
            // Panel.png.meta to Patch/Mark.png.meta, so the image keeps its metadata under the new
            // name.
            const Bytes image = File::ReadAllBytes(SourceDir() + "/content/UI/Panel.png" + suffix);
            content.Add(std::string("Patch/Mark.png") + suffix, std::string(AsText(image)));
        }
        content.Add("Card.prefab", R"({"children": [{"name": "New", "layer": 5,
            "components": {"RectTransform": {}, "Image": {"Sprite": {"asset": "Patch/Mark"}}}}]})");
    }

    Process Launch(const std::string& url, std::vector<std::string> options) const
    {
        // The common options go in front, so that an option a test gives itself, such as --size
        // 750x1334, comes after the default 150x267.
        options.insert(options.begin(),
            {"--app", content.ReadOnlyDir(), "--data", content.WritableDir(), "--server", url, "--size", "150x267",
                "--fixed-step", "0.05"});
        return {"zeph-client", options};
    }

    // What is left of a client that has ended: all that it printed and its exit status.
    struct Run {
        std::string Output;
        int Status;
    };

    /// Runs a client that is not headless to its end, pressing wherever the button of the dialog that reports an
    /// update would be until the game has said something. Needs a display.
    Run RunClicking(const std::string& url, const std::string& entry) const
    {
        // This ends at the first "game: " line, when the client ends, or after 400 waits of up to
        // 100 ms, which is about 40 seconds.
        Process client = Launch(url, {"--entry", entry});
        // The only thing to click is that button, somewhere below the middle.
        for (int attempt = 0; attempt < 400 && !client.WaitForOutput("game: ", 100ms) && !client.HasEnded();
             ++attempt) {
            // The height runs through 305, 311 and so on up to 347 and then starts again, so the
            // button is hit without its exact place being known.
            const String click = Format("xdotool mousemove 400 {0} click 1", 305 + attempt % 8 * 6);
            EXPECT_EQ(std::system(click.ToUtf8().c_str()), 0);
        }
        // A client that does not report its end in time is killed, so that Wait returns and the
        // caller gets the output to show instead of a hang.
        if (!client.WaitForOutput("game: quit", 20s))
            client.Kill();
        // Waiting comes first, so that the output is read from a process that has ended.
        const int status = client.Wait();
        return {client.Output(), status};
    }

    /// Packs the patched edition and has the dev server offer it. Gives the server's URL.
    std::string ServePatch(std::optional<Process>& devServer) const
    {
        const std::string patch = content.Folder() / "patch";
        content.PackInto(patch, "'" + SourceDir() + "/content'");
        // Port 0 lets the system choose a free port, so the URL is known only from what the server
        // prints. The caller owns the server through the optional and must keep it for as long as
        // clients are to download.
        devServer.emplace("zeph-devserver",
            std::vector<std::string>{
                "--port", "0", "--game-port", "0", "--settings", patch + "/settings.json", "--patch", patch});
        // The line must be complete before the URL is cut out of it, or its end could be missing.
        EXPECT_TRUE(devServer->WaitForOutput("\n"));
        const String output = devServer->Output();
        return output.Substring(output.IndexOf("http")).Split('\n').front().ToUtf8();
    }

    TestContent content;
    // For the tests that do not start a dev server. Only the test that kills the client gives it
    // files to offer.
    PatchServer server;
};

TEST_F(EndToEndTest, APatchRunsInTheLaunchThatFetchedItAndInTheNext)
{
    // The shipped game is packed already, so this edition gets only into the patch that ServePatch
    // packs.
    SetGame("Patched", "New");
    std::optional<Process> devServer;
    const std::string url = ServePatch(devServer);

    const VirtualDisplay display;
    const Run first = RunClicking(url, "SampleGame.Report");
    // Without a patch the game reports version 0.0.1, as the tests below show, so a version that
    // begins with 1 proves that the patch was applied.
    EXPECT_THAT(first.Output, ContainsRegex("game: patched 1\\.[0-9.]+ with New"));
    EXPECT_EQ(first.Status, 0);

    // Whatever it tried to download now would fail.
    Directory::Delete(content.Folder() / "patch/AssetBundle");
    Process second = Launch(url, {"--entry", "SampleGame.Report", "--headless"});
    ASSERT_TRUE(second.WaitForOutput("game: quit")) << second.Output();
    EXPECT_THAT(second.Output(), ContainsRegex("game: patched 1\\.[0-9.]+ with New"));
}

/// Writes the database "cfg" that the game reads, in both the shipped and the patched edition.
void AddTable(const TestContent& content, const std::string& text)
{
    const TempDir folder;
    const String path = folder / "cfg";
    Sqlite::SQLiteConnection database(
        "key", path, Sqlite::SQLiteOpenFlags::ReadWrite | Sqlite::SQLiteOpenFlags::Create, false);
    // Neither statement gives rows, so a single Step carries each of them out completely.
    for (const std::string& query : {std::string("CREATE TABLE t (v TEXT)"), "INSERT INTO t VALUES ('" + text + "')"}) {
        database.SetCommandText(query);
        database.Prepare();
        database.Step();
    }
    // The database is closed before its file is read, so that the bytes are those of a finished
    // file.
    database.Close();
    content.Add("Files/cfg", std::string(AsText(File::ReadAllBytes(path))));
}

// The parameter is the path of the file to damage, relative to the client's writable directory.
class DamagedFileTest : public EndToEndTest, public WithParamInterface<const char*> {};

TEST_P(DamagedFileTest, IsFetchedAgainWithinTwoStarts)
{
    // Root can read a file whatever its mode, so without this the "unreadable" damage would do
    // nothing when the tests run as root.
    ASSERT_TRUE(LoseRootFileAccess());
    const std::string file = GetParam();
    // The old table goes into the shipped pack and the new one only into the patch, so "and new"
    // in the output shows that the patched database was read.
    AddTable(content, "old");
    content.PackWithProjectContent();
    SetGame("Patched", "New");
    AddTable(content, "new");
    std::optional<Process> devServer;
    const std::string url = ServePatch(devServer);
    const std::string played = "game: patched 1\\.[0-9.]+ with New, drawn, and new";
    const VirtualDisplay display;
    ASSERT_THAT(RunClicking(url, "SampleGame.ReportWithTable").Output, ContainsRegex(played));

    // The state after a good update is set aside here, and each damage starts from a fresh copy of
    // it.
    const std::string installed = content.Folder() / "installed";
    const std::string data = content.WritableDir();
    ASSERT_EQ(std::system(("cp -a '" + data + "' '" + installed + "'").c_str()), 0);
    // The seed is the length, so a file of the same size gets the same bytes in every run. The
    // length stays as it was, which is why a look at the size does not reveal this damage.
    const auto randomBytes = [](size_t count) {
        std::mt19937 random(static_cast<unsigned>(count));
        std::string bytes(count, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    };
    const struct {
        const char* Name;
        std::function<void(const std::string&)> Apply;
        /// Metadata show it, so the first start fetches the file again and plays.
        bool IsSeenAtStart;
    } damages[] = {
        {"empty", [](const std::string& path) { File::WriteAllText(path, ""); }, true},
        {"half",
            [](const std::string& path) {
                // The division rounds down: of 1001 bytes the first 500 stay.
                const Bytes bytes = File::ReadAllBytes(path);
                File::WriteAllBytes(path, ByteSpan(bytes).first(bytes.size() / 2));
            },
            true},
        {"random", [&](const std::string& path) { File::WriteAllText(path, randomBytes(File::Size(path))); }, false},
        {"deleted", [](const std::string& path) { File::Delete(path); }, true},
        {"a directory",
            [](const std::string& path) {
                // The entry inside makes the directory non-empty, so it can't be removed as an
                // empty one could.
                File::Delete(path);
                Directory::Create(path + "/inside");
            },
            true},
        {"unreadable", [](const std::string& path) { ASSERT_EQ(chmod(path.c_str(), 0), 0); }, false},
    };
    for (const auto& damage : damages) {
        // The directory must be gone before the copy, since cp would otherwise put the copy inside
        // it. The -a option keeps times and modes, so that metadata differ as little as possible
        // from those the client left.
        Directory::Delete(data);
        ASSERT_EQ(std::system(("cp -a '" + installed + "' '" + data + "'").c_str()), 0);
        damage.Apply(data + "/" + file);

        const std::string first = RunClicking(url, "SampleGame.ReportWithTable").Output;
        // The other damages keep the file's size, so for them the first start may fail, and only
        // the second has to play.
        if (damage.IsSeenAtStart)
            EXPECT_THAT(first, ContainsRegex(played)) << damage.Name;
        // The output of the first start is added to the message, since the cause of a failure in
        // the second may lie there.
        EXPECT_THAT(RunClicking(url, "SampleGame.ReportWithTable").Output, ContainsRegex(played)) << damage.Name << "\n"
                                                                                                  << first;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest,
    Values("AssetBundle/p_card.zbundle", "AssetBundle/resloadmanifest.zbundle", "cfg"),
    [](const TestParamInfo<const char*>& info) {
        // The slashes and dots of the paths are not allowed in test names.
        // "AssetBundle/p_card.zbundle" becomes "p_card" and then "Bundle". A further file needs a
        // case of its own, or it would be called "Manifest" too, and GoogleTest refuses names that
        // occur twice.
        const std::string name = Path::GetFileNameWithoutExtension(info.param).ToUtf8();
        return name == "p_card" ? std::string("Bundle")
            : name == "cfg"     ? std::string("Database")
                                : std::string("Manifest");
    });

TEST_F(EndToEndTest, AFifoInPlaceOfTheClientsOwnFilesHoldsNothingUpAndIsSaidOnce)
{
    // A first start sets up the data directory. The names must then be free, because mkfifo fails
    // on one that exists.
    ASSERT_TRUE(Launch(server.Url(), {"--headless"}).WaitForOutput("game: "));
    const std::string data = content.WritableDir();
    const std::string names[] = {"preferences.json", "_files.txt", "_files.journal", "DebugLog"};
    for (const std::string& name : names) {
        File::Delete(data + "/" + name);
        // Opening a FIFO normally blocks until the other end is opened, which nothing does here,
        // so a client that opens one like a plain file would hang.
        ASSERT_EQ(mkfifo((data + "/" + name).c_str(), 0600), 0);
    }
    Process client = Launch(server.Url(), {"--headless", "--entry", "SampleGame.SavePreferences"});
    ASSERT_TRUE(client.WaitForOutput("game: saved", 1min)) << client.Output();
    EXPECT_EQ(client.Wait(), 0);
    const std::vector<String> lines = String(client.Output()).Split('\n');
    for (const std::string& name : names) {
        std::vector<String> saying;
        for (const String& line : lines) {
            // Lines that begin with "delete " may name the same path but are not the complaint
            // that is counted.
            if (!line.StartsWith("delete ") && line.Contains(data + "/" + name))
                saying.push_back(line);
        }
        ASSERT_EQ(saying.size(), 1u) << name << "\n" << client.Output();
        EXPECT_TRUE(saying[0].StartsWith("warning: ")) << saying[0];
    }
    // The text can be read back because the saved preferences have taken the place of the FIFO.
    EXPECT_THAT(File::ReadAllText(data + "/preferences.json").ToUtf8(), HasSubstr(R"("text0": "plain")"));
    // With no preferences to read, the start was taken for the first one, which deletes the list.
    EXPECT_FALSE(File::IsSpecial(data + "/_files.txt") || File::IsSpecial(data + "/_files.journal"));
}

TEST_F(EndToEndTest, WhatAScriptSavesSurvivesARestartAndABadByteCostsOnlyItsValue)
{
    Process first = Launch(server.Url(), {"--headless", "--entry", "SampleGame.SavePreferences"});
    ASSERT_TRUE(first.WaitForOutput("game: saved")) << first.Output();
    EXPECT_EQ(first.Wait(), 0);
    // As a patch would have left them; a start that took itself for the first would delete them.
    const std::string data = content.WritableDir();
    content.Folder().Write("data/bifile/kept", "1");
    content.Folder().Write("data/_files.txt", PatchServer::ListOf({{"bifile/kept", "1"}}));
    std::string saved(AsText(File::ReadAllBytes(data + "/preferences.json")));
    const size_t value = saved.find("\"abc\"");
    // Both edits below rely on this: the first replaces the value at the position found, the
    // second cuts off exactly the two characters at the end.
    ASSERT_TRUE(value != std::string::npos && saved.ends_with("\n}")) << saved;
    // The five characters are abc and its quotes. The literal is split because a c right after
    // \xFF would be read as another hex digit. The byte FF never occurs in valid UTF-8.
    saved.replace(value, 5,
        "\"a\xFF"
        "c\"");
    // The closing "\n}" is taken off and put back after one more entry, 300 arrays inside each
    // other, so the file around that entry stays well formed.
    saved.replace(saved.size() - 2, 2, ",\n  \"deep\": " + std::string(300, '[') + std::string(300, ']') + "\n}");
    File::WriteAllBytes(data + "/preferences.json", AsBytes(saved));

    Process second = Launch(server.Url(), {"--headless", "--entry", "SampleGame.ReportPreferences"});
    ASSERT_TRUE(second.WaitForOutput("game: kept")) << second.Output();
    EXPECT_THAT(second.Output(), HasSubstr("game: kept yyyyyyy 0.7 spoiled False"));
    // This and the next check fail if the damaged preferences are taken for absent ones, since the
    // start would then count as the first and delete both files.
    EXPECT_EQ(File::ReadAllText(data + "/bifile/kept"), "1");
    EXPECT_EQ(File::ReadAllText(data + "/_files.txt").ToUtf8(), PatchServer::ListOf({{"bifile/kept", "1"}}));
}

TEST_F(EndToEndTest, RunsAnAssemblyOfOnesOwnInEveryMode)
{
    for (const char* mode : {"interpreted", "reflection", "none"}) {
        Process client = Launch(server.Url(),
            {"--headless", "--scripts", GameAssembly("Patched"), "--entry", "SampleGame.Report", "--mode", mode});
        // Only the assembly comes from the option. The content is still the shipped one, hence
        // "patched" together with 0.0.1 and Old.
        ASSERT_TRUE(client.WaitForOutput("game: patched 0.0.1 with Old")) << client.Output();
        EXPECT_EQ(client.Wait(), 0) << client.Output();
    }
    // The frame limit ends a client that runs in spite of the bad entry, so Wait does not block
    // for good.
    Process client = Launch(server.Url(), {"--headless", "--entry", "No.Such.Start", "--frames", "2000"});
    EXPECT_EQ(client.Wait(), 1);
    EXPECT_THAT(client.Output(), HasSubstr("Can't find the type: No.Such"));
}

TEST_F(EndToEndTest, AFullDiskPlaysAndEndsWell)
{
    // The directory has to exist before the small disk is mounted on it.
    Directory::Create(content.WritableDir());
    const SmallDisk disk(content.WritableDir());
    // The skip has to come before Fill, which is meant for the mounted disk alone.
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    Process client = Launch(server.Url(), {"--headless", "--entry", "SampleGame.Report"});
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    const std::string output = client.Output();
    EXPECT_THAT(output, HasSubstr("game: shipped 0.0.1 with Old"));
    EXPECT_THAT(output, HasSubstr("warning: The preferences are kept in memory until they can be saved"));
    EXPECT_THAT(output, Not(HasSubstr("exception")));
}

TEST_F(EndToEndTest, AnAssemblyThatCannotStartTheGameSaysWhyInOneLine)
{
    const std::string game = GameAssembly("Patched");
    const std::string text = content.Folder().Write("text.dll", "using System;");
    // An assembly, but another than the script assembly.
    const std::string other = BuildDir() + "/lib/Zeph.Api.dll";
    // The part of the entry before its last dot is the type: "No.Such" looks for the type No,
    // while "No.Such.Start" in the test above looks for No.Such.
    const struct {
        std::string File, Entry, Mode, Reason;
    } cases[] = {
        {text, "SampleGame.Report", "interpreted", "The script assembly is not an assembly."},
        {game, "SampleGame.Nope", "reflection", "Can't find method: SampleGame.Nope"},
        {game, "No.Such", "interpreted", "Can't find the type: No"},
        {other, "SampleGame.Report", "none", "Can't find assembly: __Scripts"},
    };
    for (const auto& test : cases) {
        Process client = Launch(server.Url(),
            {"--headless", "--scripts", test.File, "--entry", test.Entry, "--mode", test.Mode, "--frames", "2000"});
        EXPECT_EQ(client.Wait(), 1);
        // The whole output is compared, not a part of it, which proves that the reason is the only
        // line and that the game printed nothing.
        EXPECT_EQ(client.Output(), "zeph-client: " + test.File + ": " + test.Reason + "\n") << test.Entry;
    }
}

TEST_F(EndToEndTest, AGameStuckInAScriptStillStopsWhenAsked)
{
    // One signal goes to a script that hangs in the interpreter, two go to one that hangs under
    // reflection.
    for (const int signals : {1, 2}) {
        Process client = Launch(server.Url(),
            {"--headless", "--scripts", GameAssembly("Shipped"), "--entry", "SampleGame.Hang", "--mode",
                signals == 1 ? "interpreted" : "reflection"});
        ASSERT_TRUE(client.WaitForOutput("game: hangs")) << client.Output();
        // The clock starts before the signals are sent, so the time they take counts too.
        const auto asked = std::chrono::steady_clock::now();
        for (int i = 0; i < signals; ++i)
            client.Signal(i == 0 ? SIGTERM : SIGINT);
        // Polling puts a limit on a client that does not stop, where Wait alone would block the
        // test.
        while (!client.HasEnded() && std::chrono::steady_clock::now() - asked < 20s)
            std::this_thread::sleep_for(20ms);
        // A first signal waits five seconds for the game to answer; a second does not, though a loaded machine may
        // take a while to deliver it.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, signals == 1 ? 10s : 4s);
        ASSERT_TRUE(client.HasEnded()) << client.Output();
        EXPECT_NE(client.Wait(), 0);
        EXPECT_THAT(client.Output(), HasSubstr("the game did not stop when asked"));
    }
}

TEST_F(EndToEndTest, UnthrottledFramesWithoutAWindowDoNotPileUp)
{
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer holds on to freed memory.";
#endif
    Process client = Launch(server.Url(), {"--headless", "--size", "750x1334"});
    ASSERT_TRUE(client.WaitForOutput("game: update"));
    const double atStart = client.PeakMebibytes();
    std::this_thread::sleep_for(1s);
    // The peak does not fall when memory is freed, so growth at any moment of that second shows.
    // At four bytes a pixel a frame of 750x1334 takes about 3.8 MiB, so 14 frames that are kept
    // would exceed the limit.
    EXPECT_LT(client.PeakMebibytes(), atStart + 50);
}

TEST_F(EndToEndTest, AnUpdateSurvivesBeingKilledAgainAndAgain)
{
    constexpr size_t FileCount = 200;
    const auto edition = [](char filler) {
        // The filler counts towards the length as well: file 0 has 20097 bytes of 'a' before and
        // 20098 bytes of 'b' after, so the editions differ in size and content.
        PatchServer::Files files;
        for (size_t i = 0; i < FileCount; ++i)
            files.emplace_back("bifile/" + std::to_string(i), std::string(20000 + i * 100 + filler, filler));
        return files;
    };
    const PatchServer::Files before = edition('a');
    const PatchServer::Files after = edition('b');
    const auto read = [&](const String& name) { return File::ReadAllText(content.WritableDir() + "/" + name); };
    // As the client reads it: the list with its journal.
    Engine::Application::SetWritablePath(content.WritableDir());
    // This reads in the test's own process, which is why the writable path had to be set here too.
    const auto readList = [] { return InstalledFiles::ReadListText(); };

    // This has to come before the files are written, because the first start of all deletes the
    // list.
    ASSERT_TRUE(Launch(server.Url(), {"--headless"}).WaitForOutput("game: "));
    for (const auto& [path, text] : before)
        content.Folder().Write("data/" + path, text);
    content.Folder().Write("data/_files.txt", PatchServer::ListOf(before));
    server.Offer(after);

    // A new seed for each run moves the kills to other moments every time.
    std::mt19937 random(std::random_device{}());
    // The update counts as complete when the list has the entry of every new file. The files
    // themselves are checked after each kill.
    const auto isComplete = [&] {
        const String list = readList();
        return std::all_of(
            after.begin(), after.end(), [&](const auto& file) { return list.Contains(PatchServer::ListOf({file})); });
    };
    int kills = 0;
    int journals = 0;
    for (; !isComplete(); ++kills) {
        // An update that makes no progress from one start to the next fails here instead of
        // looping for ever.
        ASSERT_LT(kills, 200);
        // The kill comes 1 to 20 downloads after those the server has already counted.
        const size_t target = server.Downloads().size() + 1 + random() % 20;
        Process client = Launch(server.Url(), {"--headless"});
        const auto deadline = std::chrono::steady_clock::now() + 1min;
        // Near the end fewer files may be left than the target asks for, so a complete list ends
        // the wait as well.
        while (server.Downloads().size() < target && !isComplete()) {
            ASSERT_TRUE(!client.HasEnded() && std::chrono::steady_clock::now() < deadline) << client.Output();
            std::this_thread::sleep_for(1ms);
        }
        // Up to 10 ms more lets the kill fall anywhere in the handling of a file, not just when a
        // download is counted.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10000));
        client.Kill();

        for (size_t i = 0; i < FileCount; ++i) {
            const String text = read(before[i].first);
            // A file is either wholly old or wholly new, so one that was cut off or mixed fails
            // here.
            ASSERT_TRUE(text == before[i].second || text == after[i].second) << before[i].first;
        }
        journals += File::Exists(Path::Combine(content.WritableDir(), FileListJournal::FileName)) ? 1 : 0;
        const std::vector<HotfixMetaInfo> list = HotfixMetaInfo::ToList(readList());
        // One sync of the journal puts up to 16 replacements in doubt, and each of them is in the patch.
        ASSERT_GE(list.size(), FileCount - 16);
        // An entry may be missing after a kill, but one that is there must have the MD5 of the
        // file as it is now.
        for (const HotfixMetaInfo& entry : list)
            ASSERT_EQ(Util::EncryptWithMD5(read(*entry.Path())), entry.Md5()) << *entry.Path();
    }
    // With 200 files and about 20 downloads a round at most, some ten kills are to be expected; 5
    // leaves room for downloads that finish between two polls.
    EXPECT_GE(kills, 5);
    EXPECT_GT(journals, 0) << "no kill came while the journal was in use";
    EXPECT_LE(server.Downloads().size(), FileCount + kills) << "a kill costs at most the file in flight";
    // The exact number also shows that no kill left a temporary file behind in this directory.
    EXPECT_THAT(Directory::GetFiles(content.WritableDir() + "/bifile"), SizeIs(FileCount));
    EXPECT_TRUE(Launch(server.Url(), {"--headless"}).WaitForOutput("game: shipped started"));
}

} // namespace
} // namespace Zeph::Testing
