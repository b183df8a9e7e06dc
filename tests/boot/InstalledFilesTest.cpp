/*
 * Exercises how the record of installed files survives failed writes, kills and odd paths. The
 * list text in _files.txt stays as it is while files are stored; doubts and new entries go to
 * _files.journal, and folding that journal into the list gives what a reader sees. The first two
 * tests fold plain strings, the fixture's tests drive InstalledFiles against temporary writable
 * and shipped folders, and the last one repeats a whole update in forked children with a fault at
 * each step. Commit ends the journal by writing the list, so the tests look at both files before
 * and after it.
 */
#include "boot/update/InstalledFiles.h"
#include "PhoneStorage.h"
#include "base/Crypto.h"
#include "base/Directory.h"
#include "base/File.h"
#include "base/Hex.h"
#include "boot/update/FileListJournal.h"
#include "core/helpers/Util.h"
#include "support/EngineTest.h"
#include "support/boot/PatchServer.h"

#include <sys/wait.h>

namespace Zeph::Testing {
namespace {

using namespace testing;

// Goes through the text of a one-file list, so digest and size are made and parsed just as for a
// whole list. The content matters only for those two values; nothing is written to disk.
HotfixMetaInfo Entry(const std::string& path, const std::string& content)
{
    return HotfixMetaInfo::ToList(String(PatchServer::ListOf({{path, content}}))).at(0);
}

// The list goes in twice: parsed, as the entries to change, and as bytes, because a journal's
// header ties it to the exact text that it was begun on.
String Folded(const std::string& list, const std::string& journal)
{
    HotfixMetaInfo::Dictionary entries = HotfixMetaInfo::ToDictionary(String(list));
    FileListJournal::Fold(AsBytes(journal), AsBytes(list), entries);
    return HotfixMetaInfo::ToString(entries);
}

TEST(FileListJournalTest, FoldsDoubtsAndStoresInOrderAndKeepsPlaces)
{
    // Three entries make places visible: a doubted and then stored comes back first, not behind c,
    // while d, stored and then doubted, vanishes without a trace.
    const std::string list = PatchServer::ListOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    const std::string header = FileListJournal::Header(AsBytes(list));
    const std::string storedA = FileListJournal::Stored(Entry("a", "new"));
    const std::pair<std::string, std::string> cases[] = {
        {header, list},
        {header + FileListJournal::Doubt("a") + FileListJournal::Doubt("c"), PatchServer::ListOf({{"b", "2"}})},
        {header + FileListJournal::Doubt("a") + storedA, PatchServer::ListOf({{"a", "new"}, {"b", "2"}, {"c", "3"}})},
        {header + storedA + FileListJournal::Stored(Entry("d", "4")) + FileListJournal::Doubt("d"),
            PatchServer::ListOf({{"a", "new"}, {"b", "2"}, {"c", "3"}})},
        // Begun on another list, as when the list was deleted or rewritten since.
        {FileListJournal::Header(AsBytes(list + " ")) + storedA, list},
        {"", list},
    };
    for (const auto& [journal, folded] : cases)
        EXPECT_EQ(Folded(list, journal), folded) << journal;
}

TEST(FileListJournalTest, ATornOrDamagedLineEndsTheJournalAndNothingIsMisread)
{
    const std::string list = PatchServer::ListOf({{"a", "1"}});
    const std::string header = FileListJournal::Header(AsBytes(list));
    const std::string doubt = FileListJournal::Doubt("a");
    const std::string stored = FileListJournal::Stored(Entry("a", "22"));
    const std::string journal = header + doubt + stored + FileListJournal::Stored(Entry("b", "333"));
    const std::string withoutA = "";
    const std::string withNewA = PatchServer::ListOf({{"a", "22"}});
    // Each cut gives one of the states that the writer went through, never a digest or size cut short.
    for (size_t length = 0; length < journal.size(); ++length) {
        // A record counts only once its last byte is there. One byte short of header plus doubt
        // still gives the untouched list; with that byte a is gone, and it stays gone until the
        // stored record is whole too.
        const std::string expected = length < header.size() + doubt.size() ? list
            : length < header.size() + doubt.size() + stored.size()        ? withoutA
                                                                           : withNewA;
        EXPECT_EQ(Folded(list, journal.substr(0, length)), expected) << length;
    }

    std::string damaged = header + doubt + stored;
    // Offset 12 lies behind the eight checksum digits and the space, so the record's text changes
    // while its checksum stays. One flipped bit has to be enough to reject it.
    damaged[header.size() + doubt.size() + 12] ^= 1;
    // The record for c is intact but follows the damaged one, so it must not be taken in either;
    // the doubt before the damage still holds.
    EXPECT_EQ(Folded(list, damaged + FileListJournal::Stored(Entry("c", "4"))), withoutA);
    // A sound checksum of an empty record, which once read past its end.
    EXPECT_EQ(Folded(list, header + "00000000 \n" + stored), list);
}

class InstalledFilesTest : public EngineTest {
protected:
    // A missing file reads as "(none)", which keeps it apart from an empty one.
    std::string Read(const std::string& name) const
    {
        return File::Exists(Writable / name) ? File::ReadAllText(Writable / name).ToUtf8() : "(none)";
    }
};

TEST_F(InstalledFilesTest, StoringAppendsToTheJournalAndCommittingWritesTheList)
{
    const std::string before = PatchServer::ListOf({{"a", "1"}, {"b", "2"}});
    Writable.Write("_files.txt", before);
    Writable.Write("a", "1");
    InstalledFiles installed;
    // Only a and b get a doubt, since c has no entry yet that could be wrong. The two doubts stand
    // side by side in the journal, before anything about the new content of a.
    installed.Expect({Entry("a", "new"), Entry("c", "3"), Entry("b", "new")});
    installed.Store(Entry("a", "new"), AsBytes("new"));
    // One sync puts every listed file that is coming in doubt, not one at a time.
    EXPECT_THAT(Read("_files.journal"), HasSubstr(FileListJournal::Doubt("a") + FileListJournal::Doubt("b")));
    // Taken after the first store, so that the growth caused by the second can be measured alone:
    // exactly one stored record, with no further header or doubt.
    const size_t once = Read("_files.journal").size();
    installed.Store(Entry("c", "3"), AsBytes("3"));

    const std::string after = PatchServer::ListOf({{"a", "new"}, {"b", "2"}, {"c", "3"}});
    // The list itself must not change before the commit, because the journal's header holds for
    // this text only.
    EXPECT_EQ(Read("_files.txt"), before);
    EXPECT_EQ(Read("_files.journal").size() - once, FileListJournal::Stored(Entry("c", "3")).size());
    // Until b comes, a reader cannot tell its file from a new one.
    EXPECT_EQ(InstalledFiles::ReadListText(), PatchServer::ListOf({{"a", "new"}, {"c", "3"}}));
    EXPECT_EQ(Read("a"), "new");

    // The download of b failed: its file and entry stay as they were.
    installed.Commit();
    // b was doubted but not stored, so the commit gives it back its old entry, in its old place
    // between a and c.
    EXPECT_EQ(Read("_files.txt"), after);
    EXPECT_EQ(Read("_files.journal"), "(none)");
    EXPECT_EQ(InstalledFiles::ReadListText(), after);
}

TEST_F(InstalledFilesTest, AJournalLeftByAKillIsCompactedAndOneWithoutItsListIsDropped)
{
    const std::string list = PatchServer::ListOf({{"a", "1"}, {"b", "2"}});
    // No InstalledFiles object takes part up to the compaction: the two files are all that a
    // killed process leaves behind.
    Writable.Write("_files.txt", list);
    Writable.Write("_files.journal",
        FileListJournal::Header(AsBytes(list)) + FileListJournal::Doubt("a") + FileListJournal::Doubt("b") +
            FileListJournal::Stored(Entry("b", "new")));
    EXPECT_EQ(InstalledFiles::ReadListText(), PatchServer::ListOf({{"b", "new"}}));
    InstalledFiles::CompactJournal();
    // Unlike a commit by the process that raised the doubts, compaction cannot know whether a was
    // touched. Its entry is therefore lost for good, and only b, stored after its doubt, remains.
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"b", "new"}}));
    EXPECT_EQ(Read("_files.journal"), "(none)");

    // A new app version deletes the patches and their list; the shipped list must not take the journal in.
    ReadOnly.Write("_files.txt", list);
    Writable.Write("_files.journal", FileListJournal::Header(AsBytes(list)) + FileListJournal::Doubt("a"));
    File::Delete(Writable / "_files.txt");
    EXPECT_EQ(InstalledFiles::ReadListText(), list);
    const InstalledFiles installed;
    // With the journal folded in, the doubt would have taken a out.
    EXPECT_TRUE(installed.Has(Entry("a", "1")));
    EXPECT_EQ(Read("_files.journal"), "(none)");

    // An unreadable list counts as empty, and its journal must not keep files from being stored.
    const std::string unreadable = list + "\n";
    Writable.Write("_files.txt", unreadable);
    Writable.Write("_files.journal", FileListJournal::Header(AsBytes(unreadable)) + FileListJournal::Doubt("a"));
    // Reading hands out the text as it is, with the journal left aside; only an InstalledFiles
    // object treats it as empty, which is why c ends up as the sole entry.
    EXPECT_EQ(InstalledFiles::ReadListText(), unreadable);
    InstalledFiles fresh;
    fresh.Store(Entry("c", "3"), AsBytes("3"));
    fresh.Commit();
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"c", "3"}}));
}

TEST_F(InstalledFilesTest, AtStartUpEntriesOfFilesThatAreNotAsStoredAreDropped)
{
    // Each entry stands for one case. "shipped" has no writable file but equals the shipped entry,
    // so it stays; "changed" has none either and differs from the shipped one, so it goes. "short"
    // has two bytes where three are listed, "gone" has no file, and "dir" is a directory. "t//odd"
    // goes although t/odd has a file of the right size.
    ReadOnly.Write("_files.txt", PatchServer::ListOf({{"shipped", "s"}, {"changed", "old"}}));
    Writable.Write("_files.txt",
        PatchServer::ListOf({{"shipped", "s"}, {"changed", "new"}, {"good", "g"}, {"short", "abc"}, {"gone", "1"},
            {"dir", "d"}, {"t//odd", "x"}}));
    for (const char* name : {"good", "t/odd"})
        Writable.Write(name, "g");
    Writable.Write("short", "ab");
    Writable.Write("dir/inside", "d");
    EXPECT_FALSE(InstalledFiles::IsRepairPending());

    EXPECT_TRUE(InstalledFiles::DropDamaged());
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"shipped", "s"}, {"good", "g"}}));
    // Dropping entries leaves a repair pending, which outlasts this call. The second call finds
    // nothing more to drop and returns false.
    EXPECT_TRUE(InstalledFiles::IsRepairPending());
    EXPECT_FALSE(InstalledFiles::DropDamaged());

    // What is compared is the size stored, not the one that the patch's list claims.
    const HotfixMetaInfo claimed = HotfixMetaInfo::ToList("big|" + Entry("", "abc").Md5().value() + "|9999").at(0);
    InstalledFiles installed;
    installed.Store(claimed, AsBytes("abc"));
    // Once a directory without listed files is out of the way.
    installed.Store(Entry("dir", "d"), AsBytes("d"));
    installed.Store(Entry("e/f", "x"), AsBytes("x"));
    // Here the directory e holds the listed file e/f, so it may not be cleared away as dir was.
    // The refused store leaves no entry for e, and e/f keeps its own.
    EXPECT_THROW(installed.Store(Entry("e", "y"), AsBytes("y")), IoError);
    installed.Commit();
    EXPECT_EQ(Read("_files.txt"),
        PatchServer::ListOf({{"shipped", "s"}, {"good", "g"}, {"big", "abc"}, {"dir", "d"}, {"e/f", "x"}}));
    EXPECT_FALSE(InstalledFiles::DropDamaged());
    // The list's own name is refused as a path at the top of the folder only; the same name in a
    // subfolder is an ordinary file.
    EXPECT_TRUE(InstalledFiles::Refusal("_files.txt"));
    EXPECT_FALSE(InstalledFiles::Refusal("t/_files.txt"));
}

TEST_F(InstalledFilesTest, AFileThatFailsToOpenLosesItsEntryAlsoWhileAnUpdateStores)
{
    Writable.Write("_files.txt", PatchServer::ListOf({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    // A path without an entry changes nothing, so it must not call for a repair.
    InstalledFiles::Forget("elsewhere");
    EXPECT_FALSE(InstalledFiles::IsRepairPending());
    InstalledFiles::Forget("a");
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"b", "2"}, {"c", "3"}}));
    EXPECT_TRUE(InstalledFiles::IsRepairPending());

    InstalledFiles installed;
    installed.Store(Entry("d", "4"), AsBytes("4"));
    // Forget is static, yet it has to reach the update in progress: if the object kept b in its
    // own entries, the commit would write it back.
    InstalledFiles::Forget("b");
    // A kill now would leave a list without it.
    EXPECT_EQ(InstalledFiles::ReadListText(), PatchServer::ListOf({{"c", "3"}, {"d", "4"}}));
    EXPECT_FALSE(installed.Has(Entry("b", "2")));
    installed.Commit();
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"c", "3"}, {"d", "4"}}));

    // An update that did not fetch it again leaves the repair pending.
    InstalledFiles::EndRepair();
    EXPECT_TRUE(InstalledFiles::IsRepairPending());
    InstalledFiles again;
    again.Store(Entry("a", "1"), AsBytes("1"));
    again.Store(Entry("b", "2"), AsBytes("2"));
    again.Commit();
    InstalledFiles::EndRepair();
    EXPECT_FALSE(InstalledFiles::IsRepairPending());
}

TEST_F(InstalledFilesTest, FilesThatThePatchNoLongerNamesGiveWayWithTheirEntries)
{
    const PatchServer::Files before = {{"bifile/a/1", "1"}, {"bifile/a/2", "2"}, {"t/x", "x"}, {"keep", "k"}};
    Writable.Write("_files.txt", PatchServer::ListOf(before));
    for (const auto& [path, content] : before)
        Writable.Write(path, content);
    InstalledFiles installed;
    // The new patch turns the folder bifile/a into a file and the file t/x into a folder. Naming
    // the full patch beforehand tells which old files may go: bifile/a/1, bifile/a/2 and t/x are
    // absent from it, while keep is present.
    installed.SetPatchList({Entry("bifile/a", "new"), Entry("t/x/y", "y"), Entry("keep", "k")});
    installed.Store(Entry("bifile/a", "new"), AsBytes("new"));
    installed.Store(Entry("t/x/y", "y"), AsBytes("y"));
    // keep holds its place, and the new entries follow in the order they were stored.
    const std::string after = PatchServer::ListOf({{"keep", "k"}, {"bifile/a", "new"}, {"t/x/y", "y"}});
    // Also for a kill now.
    EXPECT_EQ(InstalledFiles::ReadListText(), after);
    installed.Commit();
    EXPECT_EQ(Read("_files.txt"), after);
    EXPECT_EQ(Read("bifile/a"), "new");
    EXPECT_EQ(Read("t/x/y"), "y");

    // Files that the patch still names keep their places.
    InstalledFiles still;
    // This patch contradicts itself, since keep cannot be both a file and a folder. As both sides
    // are named, the one already installed wins and the store throws, leaving list and files
    // alone.
    still.SetPatchList({Entry("keep/inner", "i"), Entry("keep", "k"), Entry("t/x", "x"), Entry("t/x/y", "y")});
    EXPECT_THAT([&] { still.Store(Entry("keep/inner", "i"), AsBytes("i")); },
        ThrowsMessage<IoError>(HasSubstr("\"keep\" cannot give way to a directory")));
    EXPECT_THAT([&] { still.Store(Entry("t/x", "x"), AsBytes("x")); },
        ThrowsMessage<IoError>(HasSubstr("holds installed files and cannot give way to a file")));
    still.Commit();
    EXPECT_EQ(Read("_files.txt"), after);
    EXPECT_EQ(Read("keep"), "k");
}

TEST_F(InstalledFilesTest, PathsThatPhonesTakeForOneFileAreNeverListedTogether)
{
    // The first pair differs in case, with an unrelated path between them, so comparing neighbours
    // would not do. The second is one accented letter, composed and as a letter plus combining
    // mark. The third list has no clash: a slash and an underscore stay distinct.
    const std::pair<std::vector<std::string>, std::string> lists[] = {
        {{"bifile/Case.bin", "x", "bifile/case.bin"}, "\"bifile/Case.bin\" and \"bifile/case.bin\""},
        {{"caf\u00e9.bin", "cafe\u0301.bin"}, "\"caf\u00e9.bin\" and \"cafe\u0301.bin\""},
        {{"a/b", "A_b", "\u00e9"}, ""}};
    for (const auto& [paths, conflict] : lists) {
        std::vector<HotfixMetaInfo> entries;
        for (const std::string& path : paths)
            entries.push_back(Entry(path, path));
        const std::optional<String> found = InstalledFiles::Conflict(entries);
        EXPECT_EQ(found.has_value(), !conflict.empty()) << paths[0];
        EXPECT_THAT(found.value_or("").ToUtf8(), HasSubstr(conflict)) << paths[0];
    }

    // As an earlier version left it: only one of the two digests is the file's.
    Writable.Write(
        "_files.txt", PatchServer::ListOf({{"Icon.bin", "A"}, {"d/Two", "2"}, {"d/two", "2"}, {"caf\u00e9", "c"}}));
    // Two spellings of one file make both entries worthless, even with equal digests, so both d
    // entries are gone. Icon.bin has no twin and is still believed.
    InstalledFiles installed;
    EXPECT_TRUE(installed.Has(Entry("Icon.bin", "A")));
    EXPECT_FALSE(installed.Has(Entry("d/Two", "2")));
    EXPECT_FALSE(installed.Has(Entry("d/two", "2")));
    // Storing under another spelling has to take the old spelling's entry out, or the list would
    // again name one file twice. That holds for the accented name too, although its content is the
    // same.
    installed.Store(Entry("icon.bin", "B"), AsBytes("B"));
    installed.Store(Entry("cafe\u0301", "c"), AsBytes("c"));
    const std::string renamed = PatchServer::ListOf({{"icon.bin", "B"}, {"cafe\u0301", "c"}});
    EXPECT_EQ(InstalledFiles::ReadListText(), renamed);
    installed.Commit();
    EXPECT_EQ(Read("_files.txt"), renamed);

    // And back.
    InstalledFiles again;
    EXPECT_FALSE(again.Has(Entry("Icon.bin", "A")));
    again.Store(Entry("Icon.bin", "A"), AsBytes("A"));
    again.Commit();
    // The respelled entry is a new one and goes to the end, behind the name that was second
    // before.
    EXPECT_EQ(Read("_files.txt"), PatchServer::ListOf({{"cafe\u0301", "c"}, {"Icon.bin", "A"}}));
}

/// Stores a patch as the update does: a pass over every file, then one over those that failed, each ending in a commit.
void Update(const PatchServer::Files& patch)
{
    InstalledFiles installed;
    std::vector<HotfixMetaInfo> entries;
    for (const auto& [path, content] : patch)
        entries.push_back(Entry(path, content));
    installed.SetPatchList(entries);
    for (int pass = 0; pass < 2 && !entries.empty(); ++pass) {
        // Announces just the files of this pass. The commit of the pass before ended its journal,
        // so those that failed have to be put in doubt anew.
        installed.Expect(entries);
        std::vector<HotfixMetaInfo> failed;
        for (const HotfixMetaInfo& entry : entries) {
            try {
                // Relies on each entry's path coming from this patch; the search result is used
                // without a check.
                const auto& [path, content] =
                    *std::ranges::find(patch, *entry.Path(), [](auto& file) { return String(file.first); });
                installed.Store(entry, AsBytes(content));
            } catch (const Error&) {
                // One failure must not stop the pass: the remaining files are still stored, and
                // this one gets its second try after the commit.
                failed.push_back(entry);
            }
        }
        installed.Commit();
        entries = failed;
    }
}

TEST_F(InstalledFilesTest, NoFailedWriteOrKillLeavesAListedDigestBesideOtherBytes)
{
    // Counts the steps, from the failing one on, at which a kill is tried. With failAt 5 the kills
    // come at 5 to 20, and 21 stands for a run with the failure but no kill.
    constexpr int KillWindow = 16;
    // With a folder that becomes a file, and a file whose name changes case.
    const PatchServer::Files installed = {
        {"a", "old a"}, {"b", "old b"}, {"e/f", "old e/f"}, {"G", "old G"}, {"c", "old c"}};
    const PatchServer::Files patch = {
        {"a", "new a"}, {"d", "new d"}, {"e", "new e"}, {"b", "new b"}, {"g", "new g"}, {"c", "new c"}};
    // On a first update the list and the files that it names are the shipped ones.
    for (const bool isFirst : {false, true}) {
        // Only the writable folder is emptied. That is why the later-update round runs first: the
        // shipped files written for the first-update round would otherwise still be there to fall
        // back on.
        const auto reset = [&] {
            Directory::Delete(Writable.Path());
            Directory::Create(Writable.Path());
            const TempDir& folder = isFirst ? ReadOnly : Writable;
            folder.Write("_files.txt", PatchServer::ListOf(installed));
            for (const auto& [path, content] : installed)
                folder.Write(path, content);
        };
        // What a start reads, file by file; a file that the writable directory lacks comes from the shipped ones.
        const auto falselyListed = [&] {
            // Compares digests of the actual bytes, not sizes, so old content under a new entry is
            // caught even where both have the same length.
            std::vector<std::string> wrong;
            for (const auto& [path, entry] : HotfixMetaInfo::ToDictionary(InstalledFiles::ReadListText())) {
                const std::string name = path.ToUtf8();
                const std::string file = File::Exists(Writable / name) ? Writable / name : ReadOnly / name;
                if (Hex::Encode(Crypto::Md5(File::ReadAllBytes(file))) != entry.Md5())
                    wrong.push_back(name);
            }
            return wrong;
        };

        reset();
        // A run without faults counts the steps that the loops below go through.
        WriteFaults::Arm(Writable.Path(), WriteFaults::Never);
        Update(patch);
        WriteFaults::Pause();
        const int steps = WriteFaults::Steps();
        // Guards against a count near zero, with which the loops would pass without testing
        // anything.
        ASSERT_GT(steps, 20);
        for (int failAt = 0; failAt < steps; ++failAt) {
            // A kill at any of the moments that follow, through the next few files, or none.
            for (int endAfter = failAt; endAfter <= failAt + KillWindow; ++endAfter) {
                reset();
                // Each run gets its own process, so that its end loses everything in memory and
                // leaves only the files. Faults armed in the child do not carry over to the
                // parent, whose own update below can run undisturbed.
                const pid_t child = fork();
                if (child == 0) {
                    WriteFaults::Arm(
                        Writable.Path(), failAt, endAfter == failAt + KillWindow ? WriteFaults::Never : endAfter);
                    Update(patch);
                    // Leaves at once, without the exit handlers and buffered output that the child
                    // inherited from the test runner.
                    _exit(0);
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                // Any exit status will do, as a simulated kill also ends the child by exiting;
                // death by a signal, such as a crash, fails the test.
                ASSERT_TRUE(WIFEXITED(status));
                const std::string moment =
                    std::to_string(failAt) + " " + std::to_string(endAfter) + " " + (isFirst ? "first" : "later");
                EXPECT_THAT(falselyListed(), IsEmpty()) << moment;
                // The next update mends everything.
                Update(patch);
                EXPECT_THAT(falselyListed(), IsEmpty()) << moment;
                // Looks for each file's line by itself, since the order of the entries depends on
                // which were lost and added again.
                for (const auto& file : patch)
                    EXPECT_THAT(InstalledFiles::ReadListText().ToUtf8(), HasSubstr(PatchServer::ListOf({file})))
                        << moment;
            }
        }
    }
    WriteFaults::Disarm();
}

} // namespace
} // namespace Zeph::Testing
