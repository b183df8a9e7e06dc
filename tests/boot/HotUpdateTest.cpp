/*
 * Runs whole updates from end to end: a server on loopback announces a patch, the client fetches
 * it, and the tests read the dialogs, the requests and the files on disk. A test usually offers
 * files, then launches the game or calls CheckUpdate, and answers the dialogs in turn. Answers for
 * single paths are set after Offer, so that they take the place of the offered ones. Files that
 * the client should find are written after Launch but before the first step. The installed list,
 * _files.txt, is the main evidence, since the client goes by it to decide what to fetch.
 */
#include "BootTest.h"
#include "PhoneStorage.h"

#include "base/Crypto.h"
#include "base/File.h"
#include "base/Hex.h"
#include "boot/update/HotUpdateManager.h"
#include "boot/update/VersionManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/host/Time.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/AlertBox.h"

#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

namespace Zeph::Testing {
namespace {

using namespace Engine;
using namespace testing;

class HotUpdateTest : public BootTest {
protected:
    // Tests compare dialogs with this wording, so a change to the client's text has to be made
    // here as well.
    static std::string Apology(const std::string& error)
    {
        return "很抱歉，游戏更新失败，请重试或联系客服.\n[" + error + "]";
    }

    /// Runs an update of a started game to `files` and dismisses what it shows. Gives the first dialog.
    std::string UpdateTo(const PatchServer::Files& files)
    {
        server.Offer(files);
        VersionManager::CheckUpdate();
        const std::string dialog = AwaitDialog();
        // Dismissing one dialog can open the next, as a failure report is followed by a question,
        // so this goes on until none is open. With two buttons, "Yes" is the one that goes on into
        // the game, and "No" quits.
        while (!OpenDialogs<AlertBox>().empty())
            Press(OpenDialogs<AlertBox>().back()->GetSceneObject()->GetComponentsInChildren<Button>().size() > 1
                    ? "Yes"
                    : "Ok");
        return dialog;
    }

    /// The listed paths whose files, opened by those paths, have other digests. The shipped files are not looked at.
    std::vector<std::string> ListedFalsely() const
    {
        std::vector<std::string> wrong;
        for (const auto& [path, entry] : HotfixMetaInfo::ToDictionary(HotUpdateManager::GetHotUpdateListFile())) {
            // A missing file reads as "(none)", whose digest differs as well, so a path that is
            // listed but absent is also reported.
            const std::string content = ReadData(path.ToUtf8());
            if (!path.StartsWith("AssetBundle/") && Hex::Encode(Crypto::Md5(AsBytes(content))) != entry.Md5())
                wrong.push_back(path.ToUtf8());
        }
        return wrong;
    }

    /// Answers badly the first time, and then well.
    void FailOnce(const std::string& path, const std::string& body)
    {
        // Copies of the handler share one counter through the pointer, since an atomic cannot be
        // copied. The first request gets status 503 with the right body, so only the status can
        // make the client ask again.
        server.On("/patch/" + path, [body, asked = std::make_shared<std::atomic<int>>()](const HttpRequest&) {
            return HttpResponse{.Status = ++*asked == 1 ? 503 : 200, .Body = body};
        });
    }
};

TEST(HotfixMetaInfoTest, ReadsLooselyAndWritesExactly)
{
    // Blanks inside fields vanish, so "a b" becomes "ab" and "1 2" becomes 12. With four fields
    // the path is the first and the digest the third, and with two the digest is empty. An entry
    // that ends exactly with the text counts, but one followed by a space and no newline is lost.
    const std::pair<String, String> cases[] = {{"", ""}, {"a|b|12", "a|b|12\n"},
        {"a b|c|1 2\r\n\td|e|-3\n", "ab|c|12\nd|e|-3\n"}, {"a|b|c|1\n", "a|c|1\n"}, {"a|7\n", "a||7\n"},
        {"a|b|1\nc|d|2 ", "a|b|1\n"}, {"a|b|", ""}};
    for (const auto& [text, written] : cases)
        EXPECT_EQ(HotfixMetaInfo::ToString(HotfixMetaInfo::ToList(text)), written) << text;

    EXPECT_EQ(HotfixMetaInfo::ToList("a|b|1").at(0).ToString(), "path=a, md5==b, size=1");
    // A blank line is an error and is not skipped. A later test uses this to make the installed
    // list unreadable.
    EXPECT_THROW(HotfixMetaInfo::ToList("a|b|1\n\n"), FormatError);
    // 2147483648 is one more than an int holds.
    EXPECT_THROW(HotfixMetaInfo::ToList("a|b|2147483648"), OverflowError);
    EXPECT_THROW(HotfixMetaInfo::ToDictionary("a|b|1\na|c|2"), ArgumentError);
    // A lone number is a size without a path, and the dictionary refuses an entry without a key.
    EXPECT_THROW(HotfixMetaInfo::ToDictionary("1"), ArgumentNullError);
}

TEST_F(HotUpdateTest, DownloadsOnlyWhatDiffersInThisLanguageAndRetriesOnce)
{
    server.Offer({{"same", "1"}, {"changed", "new"}, {"AssetBundle/lang/en.x", "2"},
        {"AssetBundle/lang/zh_hant.x", "3"}, {"deep/down/flaky", "4"}});
    // Has to follow Offer, which has already set a plain answer for this path.
    FailOnce("deep/down/flaky", "4");
    Launch();
    // "same" is listed here, but no such file is written. It is not downloaded all the same, so
    // the comparison goes by the list and not by the disk.
    WriteData("_files.txt", PatchServer::ListOf({{"changed", "much longer"}, {"dropped", "5"}, {"same", "1"}}));
    WriteData("changed", "much longer");

    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功 ["));
    // The English bundle is left out because it belongs to another language. The flaky file
    // appears twice, for the 503 and for the retry.
    EXPECT_THAT(
        server.Downloads(), ElementsAre("changed", "AssetBundle/lang/zh_hant.x", "deep/down/flaky", "deep/down/flaky"));
    EXPECT_EQ(ReadData("changed"), "new");
    // Entries already listed keep their places, with a new digest where the file changed. New ones
    // are appended, and "dropped" stays although the patch no longer names it.
    EXPECT_EQ(ReadData("_files.txt"),
        PatchServer::ListOf({{"changed", "new"}, {"dropped", "5"}, {"same", "1"}, {"AssetBundle/lang/zh_hant.x", "3"},
            {"deep/down/flaky", "4"}}));
    // The new version is not in force while the dialog is open. It is found in the preferences
    // after "Ok".
    EXPECT_EQ(VersionManager::GetVersion(), "0.0.1");

    Press("Ok");
    EXPECT_EQ(AwaitGame().at(0), "shipped started");
    EXPECT_THAT(ReadData("preferences.json"), HasSubstr("0.0.2"));
}

TEST_F(HotUpdateTest, FilesFollowEachOtherWithinAFrameOverOneConnection)
{
    constexpr int FileCount = 40;
    PatchServer::Files files;
    for (int i = 0; i < FileCount; ++i)
        files.emplace_back("bifile/" + std::to_string(i), std::string(2000, char('a' + i % 26)));
    server.Offer(files);
    Launch();
    // Counting starts with the first download, so the frames spent on starting up and fetching the
    // list are left out.
    ASSERT_TRUE(StepUntil([&] { return !server.Downloads().empty(); }));
    const int firstFrame = Time::FrameCount();
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));

    EXPECT_THAT(server.Downloads(), SizeIs(FileCount));
    // Waiting for the next frame after every file took a frame or more each.
    EXPECT_LT(Time::FrameCount() - firstFrame, FileCount);
    // Each connection has its own client port, so a single port means that one connection was
    // reused for all the files.
    std::set<int> ports;
    for (const HttpRequest& request : server.Requests()) {
        if (request.Path.starts_with("/patch/bifile/"))
            ports.insert(request.ClientPort);
    }
    EXPECT_THAT(ports, SizeIs(1));
    // Only the end is compared, since other entries may stand in front of the patch's own.
    EXPECT_THAT(ReadData("_files.txt"), EndsWith(PatchServer::ListOf(files)));
    // The journal exists only during an update and must be gone once the list is complete.
    EXPECT_EQ(ReadData("_files.journal"), "(none)");
}

TEST_F(HotUpdateTest, AFileThatKeepsFailingEndsInBothDialogsAndLeavesTheOldOne)
{
    // The three ways to fail are a whole answer with the wrong content, an error status, and a
    // connection that ends midway.
    const std::pair<HttpResponse, std::string> cases[] = {{{.Body = "forged"}, "incomplete "}, {{.Status = 404}, "  ["},
        {{.Body = "the new file", .BreakOff = true}, "transfer closed"}};
    for (const auto& [response, reason] : cases) {
        // The content of "good" is the case's reason, so it differs from round to round and is
        // downloaded each time despite the list that the last round left.
        server.Offer({{"bad", "the new file"}, {"good", reason}});
        server.On("/patch/bad", [answer = response](const HttpRequest&) { return answer; });
        Launch();
        WriteData("bad", "old");

        // "bad" comes first in the patch, hence index 0.
        const std::string error =
            "hot patch downloadAndDecompress failed: download patch[0] fail\n url = " + server.Url("/patch/bad") +
            "\n http error = ";
        EXPECT_THAT(AwaitDialog(), StartsWith("更新失败: " + error + reason));
        Press("Ok");
        // The first dialog reports the failure, and this second one lets the player quit or go on
        // without the update.
        EXPECT_THAT(AwaitDialog(), AllOf(HasSubstr("[" + error), EndsWith("[退出游戏] [暂不更新]")));
        Press("Yes");
        EXPECT_THAT(AwaitGame(), Contains("shipped started"));

        EXPECT_EQ(ReadData("bad"), "old");
        // One file's failure does not undo the others: "good" is installed and listed, while the
        // version below stays the old one.
        EXPECT_THAT(ReadData("_files.txt"), EndsWith(PatchServer::ListOf({{"good", reason}})));
        EXPECT_EQ(VersionManager::GetVersion(), "0.0.1");
        EXPECT_EQ(Preferences::GetString("PreLangCode"), "zh");
    }
}

TEST_F(HotUpdateTest, NamesWithWhatURLsReserveAreAskedForWhole)
{
    const PatchServer::Files files = {
        {"t/a#1.bin", "1"}, {"t/b?x=1.bin", "2"}, {"t/c%41.bin", "3"}, {"t/d+e&f;g.bin", "4"}, {"t/名é~-_.bin", "5"}};
    server.Offer(files);
    Launch();
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    std::vector<std::string> paths;
    for (const auto& [path, text] : files) {
        paths.push_back(path);
        EXPECT_EQ(ReadData(path), text) << path;
    }
    EXPECT_THAT(server.Downloads(), ElementsAreArray(paths));
    std::vector<std::string> targets;
    for (const HttpRequest& request : server.Requests()) {
        if (request.Path.starts_with("/patch/t/"))
            targets.push_back(request.Target);
    }
    // Target is the address as it was sent. An unescaped # or ? would cut the path short, and a
    // bare % would make "%41" read as "A", so it is sent as "%2541". Non-ASCII letters go as their
    // UTF-8 bytes, while ~, -, _ and . stay.
    EXPECT_THAT(targets,
        ElementsAre("/patch/t/a%231.bin", "/patch/t/b%3Fx%3D1.bin", "/patch/t/c%2541.bin", "/patch/t/d%2Be%26f%3Bg.bin",
            "/patch/t/%E5%90%8D%C3%A9~-_.bin"));
}

TEST_F(HotUpdateTest, AForcedUpdateWhoseListIsOfNoUseCanOnlyQuit)
{
    // In the first case the list served is not the one announced. In the other two it is, but its
    // size is no number or its path is missing.
    const std::pair<std::string, std::string> cases[] = {
        {"a|b|1\n", "forged|b|1\n"}, {"a|b|many\n", "a|b|many\n"}, {"1\n", "1\n"}};
    for (const auto& [announced, served] : cases) {
        server.OfferList(announced, true);
        // Follows OfferList in order to replace the list that it serves.
        server.Serve("/patch/_files.txt", served);
        Launch();
        // A forced update offers no way to play on, so the dialog has a single button, and the
        // game must not log anything afterwards.
        EXPECT_EQ(AwaitDialog(), Apology("download error") + " [退出游戏]");
        Press("Ok");
    }
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_THAT(TakeGameLog(), IsEmpty());
}

TEST_F(HotUpdateTest, AServerThatGoesSilentIsGivenUpOnButASlowOneIsNot)
{
    server.Offer({{"a", "1"}});
    server.Stall("/patch/a");
    Launch();
    ASSERT_TRUE(StepUntil([&] { return !server.Downloads().empty(); }));
    // After 20 silent seconds the first request must still be waiting. The further 41, 61 in all,
    // have to bring the timeout.
    StepSeconds(20);
    EXPECT_THAT(server.Downloads(), SizeIs(1));
    StepSeconds(41);
    EXPECT_THAT(AwaitDialog(), AllOf(StartsWith("更新失败: "), HasSubstr("http error = timeout ")));
    Press("Ok");
    Press("No");

    // The handler captures nothing and reads this from outside the test's own flow of control,
    // hence static and atomic.
    static std::atomic<size_t> allowed = 0;
    server.Offer({{"a", "abcde"}});
    server.On("/patch/a", [](const HttpRequest&) {
        // The byte at an offset may go once `allowed` is greater than it, so 0 holds back the
        // whole body.
        return HttpResponse{.Body = "abcde", .MaySend = [](size_t offset) { return offset < allowed; }};
    });
    // The server still remembers the requests of the first part, so the count is taken relative to
    // them.
    const size_t asked = server.Downloads().size() + 1;
    VersionManager::CheckUpdate();
    ASSERT_TRUE(StepUntil([&] { return server.Downloads().size() == asked; }));
    // Four rounds release one byte each and step 12 seconds, 48 in all. The increment that ends
    // the loop releases the fifth.
    while (++allowed < 5) {
        // Stepping moves only the game's clock. The real pause gives the byte time to arrive
        // before that clock jumps ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        StepSeconds(12);
    }
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    EXPECT_THAT(server.Downloads(), SizeIs(asked));
}

TEST_F(HotUpdateTest, OnMobileDataItAsksFirstAndHugeTotalsStayPositive)
{
    Application::SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    // A list line is path, digest and size. With an empty path it starts with the bar, so the 32
    // characters from position 1 are the digest.
    const std::string digest = PatchServer::ListOf({{"", std::string(30000, 'x')}}).substr(1, 32);
    // Either size fits an int, but their sum of 4,000,000,000 is more than 2147483647 and would
    // turn negative.
    server.OfferList("a|" + digest + "|2000000000\nb|" + digest + "|2000000000\n");
    server.Serve("/patch/a", std::string(30000, 'x'));
    server.Stall("/patch/b");

    Launch();
    // The dots stand for characters that have a meaning in the pattern, such as the brackets, and
    // for the letter of the unit.
    EXPECT_THAT(AwaitDialog(), MatchesRegex("发现新版本: 0.0.2\n更新包数量: 2\n更新包大小: 4.00.B .退出. .更新."));
    // Declining the download is treated as a failed update, so the apology follows, and a second
    // "No" quits.
    Press("No");
    EXPECT_THAT(AwaitDialog(), StartsWith(Apology("user cancel")));
    Press("No");
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_THAT(server.Downloads(), IsEmpty());

    VersionManager::CheckUpdate();
    AwaitDialog();
    Press("Yes");
    // The second request means that "a" is finished. "b" gets no answer, so the progress rests at
    // 30000 of 4,000,000,000 bytes, with 1000 bytes to the KB.
    ASSERT_TRUE(StepUntil([&] { return server.Downloads().size() == 2; }));
    const auto downloader = HotUpdateManager::Instance().GetDownloader()->GetComponent<Downloader>();
    EXPECT_EQ(downloader->Text->GetText(), "30KB/4000MB");
    EXPECT_FLOAT_EQ(downloader->Slider->NormalizedValue(), 30000 / 4e9f);
}

TEST_F(HotUpdateTest, NoPathLeavesTheWritableDirectoryOrReachesTheClientsOwnFiles)
{
    const std::string outside = content.Folder() / "outside";
    const std::string leaves = "leaves the writable directory";
    const std::string roundabout = "has an empty or \".\" segment";
    const std::string own = "names one of the client's own files";
    // The cases climb out with either kind of slash, give an absolute path, hide a NUL, spell one
    // file in a roundabout way, or name what the client keeps for itself, in whatever letter case.
    // The explicit length of 3 keeps the NUL and what follows it in the string.
    const std::pair<std::string, std::string> cases[] = {{"../outside", leaves}, {"a/../../outside", leaves},
        {"..\\outside", leaves}, {outside, leaves}, {std::string("a\0b", 3), leaves}, {"t//dup.bin", roundabout},
        {"./t/dup.bin", roundabout}, {"t/./dup.bin", roundabout}, {"t/", roundabout}, {"preferences.json", own},
        {"Preferences.JSON", own}, {"preferences.json.damaged", own}, {"_files.journal", own},
        {"ShaderCache/program", own}, {"DebugLog", own}, {"CrashReports", own}, {"t/dup.bin.0badf00d.atomic", own}};
    for (const auto& [path, reason] : cases) {
        server.Offer({{path, "x"}});
        // These are the addresses that some of the odd paths shorten to. Serving them means that a
        // client without the check would get its file, so a missing answer cannot be what makes
        // the case pass.
        for (const char* shortened : {"/outside", "/patch/a", "/patch/t/dup.bin"})
            server.Serve(shortened, "x");
        Launch();
        EXPECT_THAT(AwaitDialog(), HasSubstr(reason)) << path;
        Press("Ok");
        Press("No");
    }
    EXPECT_FALSE(File::Exists(outside));
    // A refused path leaves no trace: neither a list nor the file under its plain name.
    EXPECT_EQ(ReadData("_files.txt"), "(none)");
    EXPECT_EQ(ReadData("t/dup.bin"), "(none)");
    // The client's own preferences still hold their JSON and not the offered "x".
    EXPECT_THAT(ReadData("preferences.json"), StartsWith("{"));
}

TEST_F(HotUpdateTest, TwoSpellingsOfOneFileFailAndAFileThatLooksTemporaryIsKept)
{
    // The second path is another spelling of the first and must fail without harm to it. The third
    // looks like a temporary file but is part of the patch.
    server.Offer({{"t/dup.bin", "one"}, {"t//dup.bin", "two"}, {"t/keep.0badf00d.tmp", "kept"}});
    Launch();
    EXPECT_THAT(AwaitDialog(), AllOf(StartsWith("更新失败: "), HasSubstr("\"t//dup.bin\" has an empty")));
    Press("Ok");
    Press("Yes");
    EXPECT_THAT(AwaitGame(), Contains("shipped started"));
    EXPECT_EQ(ReadData("t/dup.bin"), "one");
    // The two good entries follow each other directly, so the failed one is not listed between
    // them.
    EXPECT_THAT(ReadData("_files.txt"),
        AllOf(HasSubstr(PatchServer::ListOf({{"t/dup.bin", "one"}, {"t/keep.0badf00d.tmp", "kept"}})),
            Not(HasSubstr("t//dup.bin"))));

    // The next update clears away what killed writes left, and only that.
    WriteData("t/keep.1badf00d.atomic", "");
    WriteData("t/other.0badf00d.tmp", "");
    server.Offer({{"t/dup.bin", "one"}, {"t/keep.0badf00d.tmp", "kept"}, {"t/more", "1"}});
    VersionManager::CheckUpdate();
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    // Its name has the same form as that of the deleted .tmp file. What saves it is that it
    // belongs to the installed files.
    EXPECT_EQ(ReadData("t/keep.0badf00d.tmp"), "kept");
    EXPECT_EQ(ReadData("t/keep.1badf00d.atomic"), "(none)");
    EXPECT_EQ(ReadData("t/other.0badf00d.tmp"), "(none)");
}

TEST_F(HotUpdateTest, AFolderThatBecomesAFileGivesWayWithItsEntries)
{
    server.Offer({{"bifile/a/1", "1"}, {"bifile/a/2", "2"}, {"bifile/b", "b"}});
    Launch();
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    Press("Ok");
    EXPECT_THAT(AwaitGame(), Contains("shipped started"));

    // The patch no longer names anything below "bifile/a", so the folder may go to make room for
    // the file.
    EXPECT_THAT(UpdateTo({{"bifile/a", "now a file"}, {"bifile/b", "b"}}), StartsWith("更新成功"));
    EXPECT_EQ(ReadData("bifile/a"), "now a file");
    // The leading newline makes the match start at a whole entry. "bifile/b" keeps its place and
    // the new file comes after it.
    EXPECT_THAT(
        ReadData("_files.txt"), EndsWith("\n" + PatchServer::ListOf({{"bifile/b", "b"}, {"bifile/a", "now a file"}})));
    // And back, a file that becomes a folder.
    EXPECT_THAT(UpdateTo({{"bifile/a/1", "1"}, {"bifile/b", "b"}}), StartsWith("更新成功"));
    EXPECT_EQ(ReadData("bifile/a/1"), "1");
    EXPECT_THAT(ReadData("_files.txt"), EndsWith("\n" + PatchServer::ListOf({{"bifile/b", "b"}, {"bifile/a/1", "1"}})));

    // What the patch still names stays, and says why.
    EXPECT_THAT(UpdateTo({{"bifile/a/1", "1"}, {"bifile/a", "x"}}),
        AllOf(StartsWith("更新失败: "), HasSubstr("holds installed files and cannot give way to a file")));
    // The refusal must come before anything in the folder is deleted.
    EXPECT_EQ(ReadData("bifile/a/1"), "1");
}

TEST_F(HotUpdateTest, EveryNameThatTheFileSystemTakesInstalls)
{
    std::string cjk;
    for (int i = 0; i < 80; ++i)
        cjk += "\u6587";
    // The limit of 255 bytes holds for one segment, not for the path, so the last one with its 250
    // + 1 + 250 bytes has to install too.
    const PatchServer::Files files = {{"bifile/" + cjk + ".bin", "80 characters"},
        {"bifile/" + std::string(255, 'a'), "255 bytes"}, {std::string(250, 'b') + "/" + std::string(250, 'c'), "two"}};
    server.Offer(files);
    Launch();
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    for (const auto& [path, content] : files)
        EXPECT_EQ(ReadData(path), content);
    EXPECT_THAT(ReadData("_files.txt"), EndsWith(PatchServer::ListOf(files)));
}

TEST_F(HotUpdateTest, OnFoldingStorageNoListedDigestIsAnotherFilesAndRenamesGoBack)
{
    // The folding is not tied to an object in this test, so it lasts until the call to Off at the
    // end.
    FoldingNames::On(content.WritableDir());
    server.Offer({{"bifile/Case.bin", "upper"}, {"bifile/case.bin", "lower"}});
    Launch();
    const std::string conflict = "The paths \"bifile/Case.bin\" and \"bifile/case.bin\" name one file";
    // The first 40 bytes lie within the fixed wording of the apology, so the conflict itself is
    // looked for separately.
    EXPECT_THAT(AwaitDialog(),
        AllOf(StartsWith(Apology("download error: " + conflict).substr(0, 40)), HasSubstr(conflict),
            EndsWith("[退出游戏] [暂不更新]")));
    EXPECT_TRUE(std::ranges::any_of(TakeLog(LogType::Warning),
        [&](const String& warning) { return warning.ToUtf8().find(conflict) != std::string::npos; }));
    Press("Yes");
    EXPECT_THAT(AwaitGame(), Contains("shipped started"));
    // Neither spelling was installed, since there is no telling which of the two contents the one
    // file should hold.
    EXPECT_EQ(ReadData("bifile/case.bin"), "(none)");

    // A studio renames a file by its case or the form of its accent, and then goes back.
    const std::pair<std::string, std::string> spellings[] = {
        {"Icon.bin", "icon.bin"}, {"caf\u00e9.bin", "cafe\u0301.bin"}};
    for (const auto& [first, second] : spellings) {
        EXPECT_THAT(UpdateTo({{first, "old bytes of " + first}}), StartsWith("更新成功"));
        EXPECT_THAT(UpdateTo({{second, "new bytes"}}), StartsWith("更新成功"));
        // The fixture's storage has one file for both.
        EXPECT_EQ(ReadData(first), "new bytes");
        // If the old spelling stayed in the list, its digest would now stand for the other
        // spelling's bytes.
        EXPECT_THAT(ListedFalsely(), IsEmpty()) << second;
        // Going back is the harder half: an entry left over for the first name would make these
        // bytes look installed already, and the file would keep "new bytes".
        EXPECT_THAT(UpdateTo({{first, "old bytes of " + first}}), StartsWith("更新成功"));
        EXPECT_EQ(ReadData(first), "old bytes of " + first);
        EXPECT_THAT(ListedFalsely(), IsEmpty()) << first;
    }
    FoldingNames::Off();
}

TEST_F(HotUpdateTest, AFifoInPlaceOfTheListOrItsJournalGivesWayToAnEmptyList)
{
    for (const char* name : {"_files.txt", "_files.journal"}) {
        server.Offer({{"a", "1"}});
        Launch();
        // This list has "a" as installed and also names "b". The result below has "a" alone, so
        // the list was not used, even in the round where only the journal is a FIFO.
        WriteData("_files.txt", PatchServer::ListOf({{"a", "1"}, {"b", "2"}}));
        const std::string path = content.WritableDir() + "/" + name;
        // mkfifo fails if the name is taken, so the list written above has to be removed first.
        File::Delete(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        // Drops the warnings from launching, so that the count below covers the update alone.
        TakeLog(LogType::Warning);
        // Opening it for reading would wait for a writer.
        alarm(60);
        EXPECT_THAT(AwaitDialog(), StartsWith("更新成功")) << name;
        alarm(0);
        EXPECT_EQ(ReadData("_files.txt"), PatchServer::ListOf({{"a", "1"}})) << name;
        EXPECT_EQ(ReadData("_files.journal"), "(none)");
        const std::vector<String> warnings = TakeLog(LogType::Warning);
        ASSERT_THAT(warnings, SizeIs(1)) << name;
        EXPECT_TRUE(
            warnings[0].Contains("is not a file, and every file will be fetched again") && warnings[0].EndsWith(name))
            << warnings[0];
        Press("Ok");
    }
}

TEST_F(HotUpdateTest, AnUnreadableInstalledListCountsAsEmptyAndAnUnwritableOneFailsTheFile)
{
    server.Offer({{"a", "1"}});
    Launch();
    // The extra newline adds a blank line, which makes the list malformed. The update still
    // succeeds and writes a well-formed one.
    const std::string list = WriteData("_files.txt", PatchServer::ListOf({{"a", "1"}}) + "\n");
    EXPECT_THAT(AwaitDialog(), StartsWith("更新成功"));
    EXPECT_EQ(ReadData("_files.txt"), PatchServer::ListOf({{"a", "1"}}));
    Press("Ok");

    File::Delete(list);
    // Turns the list's name into a folder that is not empty, so no file can be put in its place.
    WriteData("_files.txt/inside", "");
    VersionManager::CheckUpdate();
    // A file that cannot be recorded as installed counts as failed, and the message names the list
    // and not just the file.
    EXPECT_THAT(AwaitDialog(), AllOf(StartsWith("更新失败: "), HasSubstr("_files.txt")));
}

} // namespace
} // namespace Zeph::Testing
