/*
 * Exercises file writes, copies, deletion, listing, path handling and zip archives, mostly against
 * a real temporary directory that the fixture makes anew for each test. Where a write has to stop
 * midway, the test runs it in a child process that kills itself, and the parent then inspects what
 * is left on disk. Because SIGKILL runs no destructors, those tests see the state that an abrupt
 * end leaves and not the one that cleanup leaves. The Path tests only compare strings and need no
 * directory.
 */
#include "base/AtomicFile.h"
#include "base/CappedFile.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Path.h"
#include "base/ZipArchive.h"
#include "base/ZipWriter.h"
#include "support/Paths.h"
#include "support/SmallDisk.h"

#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zeph {
namespace {

using namespace testing;

class Files : public Test {
protected:
    // The quotes keep a folder path with spaces in one piece, and the && stops the command from
    // running elsewhere if the cd fails. Only a zero exit status counts as success.
    bool Run(const std::string& command) const
    {
        return std::system(("cd '" + _folder.Path() + "' && " + command).c_str()) == 0;
    }

    Testing::TempDir _folder;
};

TEST_F(Files, AnUnfinishedWriteLeavesTheOldContent)
{
    // The three leading bytes are the UTF-8 byte order mark. The reads below expect plain "old",
    // so ReadAllText has to drop it.
    const String path = _folder.Write("数据", "\xEF\xBB\xBFold");
    // The unnamed object is destroyed at the end of this statement with nothing called after
    // Write, so its text may reach neither the path nor a second file in the folder.
    AtomicFile(path).Write(AsBytes("abandoned"));
    EXPECT_THAT(Directory::GetFiles(_folder.Path()), ElementsAre(path));

    const auto dieWhileWriting = [&] {
        AtomicFile file(path);
        file.Write(AsBytes("half"));
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(File::ReadAllText(path), "old");

    // What the killed writer left behind must not block the next write to the same path.
    File::WriteAllText(path, "new");
    EXPECT_EQ(File::ReadAllText(path), "new");
}

TEST_F(Files, FailuresNameThePath)
{
    const String path = _folder.Write("a", "content");
    EXPECT_THAT(
        [&] { File::ReadAllBytes(_folder / "missing"); }, ThrowsMessage<FileNotFoundError>(HasSubstr("missing")));
    // The missing part is the parent "no", which is reported as another kind of error than the
    // missing file above.
    EXPECT_THROW(File::WriteAllText(_folder / "no/such", ""), DirectoryNotFoundError);
    // A directory cannot be the source of a copy. The last check of this test shows that the
    // destination kept its content after the refusal.
    EXPECT_THROW(File::Copy(_folder.Path(), path), IoError);
    // The system's calls end a path at the first NUL, so without a check of the whole string this
    // would delete "a", which must survive.
    EXPECT_THROW(File::Delete(path + u'\0' + "b"), ArgumentError);
    // Deleting what does not exist counts as done, not as a failure.
    EXPECT_NO_THROW(File::Delete(_folder / "missing"));
    EXPECT_EQ(File::ReadAllText(path), "content");
}

TEST_F(Files, AFifoInAFilesPlaceIsRefusedAtOnce)
{
    const String fifo = _folder / "fifo";
    ASSERT_EQ(mkfifo(fifo.ToUtf8().c_str(), 0600), 0);
    // Each of these would wait for the other end, for ever or until its buffer was full.
    alarm(20);
    // The array holds calls that have not been made yet, so the loop runs them one after another
    // with the alarm already set. The expected message quotes the FIFO's whole path.
    const std::function<void()> uses[] = {[&] { File::ReadAllBytes(fifo); }, [&] { File::Copy(fifo, _folder / "b"); },
        [&] { FileStream(fifo, FileStream::Mode::Append); }, [&] { CappedFile(fifo, 100); }};
    for (const auto& use : uses)
        EXPECT_THAT(use, ThrowsMessage<IoError>(HasSubstr("\"" + fifo.ToUtf8() + "\": it is not a regular file")));
    // Disarms the alarm. If it stayed pending, SIGALRM would end the process during some later
    // test.
    alarm(0);
    EXPECT_TRUE(File::IsSpecial(fifo));
    EXPECT_FALSE(File::IsSpecial(_folder.Path()));
    EXPECT_FALSE(File::IsSpecial(_folder.Write("a", "")));
    EXPECT_FALSE(File::IsSpecial(_folder / "missing"));
}

TEST_F(Files, AReadOnlyDiskRefusesToDeleteOnlyWhatIsThere)
{
    const Testing::SmallDisk disk(_folder.Path());
    SKIP_UNLESS_MOUNTED(disk);
    // The file has to be there before the disk turns read-only, since nothing could create it
    // afterwards.
    const String path = _folder.Write("there", "content");
    disk.SetReadOnly(true);
    // A missing path leaves nothing to remove, so the read-only state must not turn these two
    // calls into errors.
    EXPECT_NO_THROW(File::Delete(_folder / "missing"));
    EXPECT_NO_THROW(Directory::Delete(_folder / "missing"));
    EXPECT_THAT([&] { File::Delete(path); }, ThrowsMessage<IoError>(HasSubstr("Read-only file system")));
    EXPECT_THAT([&] { File::Delete(_folder.Path()); }, ThrowsMessage<IoError>(HasSubstr(_folder.Path())));
}

TEST_F(Files, DirectoriesAreListedInOrderAndDeletedWithoutFollowingLinks)
{
    const String kept = _folder.Write("outside/kept", "");
    // 200000 bytes make a copy that stops early show up in the comparison below.
    const String second = _folder.Write("tree/b", std::string(200000, 'x'));
    const String first = _folder / "tree/a/copy";
    // Nothing has made "tree/a" so far, as the writes above only made "outside" and "tree".
    Directory::Create(Path::GetDirectoryName(first));
    File::Copy(second, first);
    EXPECT_EQ(File::ReadAllBytes(first), File::ReadAllBytes(second));
    // The link's target is resolved from inside "tree", so it leads to the "outside" folder that
    // holds the kept file.
    ASSERT_TRUE(Run("ln -s ../outside tree/link"));

    EXPECT_THAT(Directory::GetFiles(_folder / "tree"), ElementsAre(second));
    // "tree/a/copy" comes before "tree/b" although it was made later, so the order is that of the
    // paths. The kept file is missing because the search does not descend through the link.
    EXPECT_THAT(Directory::GetFiles(_folder / "tree", Directory::Search::Recursive), ElementsAre(first, second));
    Directory::Delete(_folder / "tree");
    EXPECT_FALSE(Directory::Exists(_folder / "tree"));
    // Deleting the tree removes the link itself and not what it points to.
    EXPECT_TRUE(File::Exists(kept));
}

TEST(Path, TakesPathsApartAndSpotsEscapes)
{
    // Only the last dot of the last segment starts an extension: "c.d.e" gives "c.d", and in the
    // next check the dot of "a.b" belongs to a folder and gives none.
    EXPECT_EQ(Path::GetFileNameWithoutExtension("a.b/c.d.e"), "c.d");
    EXPECT_EQ(Path::GetExtension("a.b/c"), "");
    EXPECT_EQ(Path::GetDirectoryName("/a"), "/");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    // Only a segment that is exactly ".." climbs. "..b" and "c.." are ordinary names.
    EXPECT_TRUE(Path::IsContained("a/..b/c.."));
    // Backslashes separate segments too, and the empty path is refused. In "a/../../b" the depth
    // goes 1, 0, -1, which is outside even though the path ends in a name.
    for (const char* escaping : {"", "/a", "\\a", "..", "a/../../b", "a\\..\\..\\b"})
        EXPECT_FALSE(Path::IsContained(escaping)) << escaping;

    // Each of these names a file that a plainer path names too.
    for (const char* roundabout : {"t//a", "./t/a", "t/./a", "t/", "t\\.\\a", "..", ""})
        EXPECT_FALSE(Path::IsPlainRelative(roundabout)) << roundabout;
    for (const char* plain : {"t/a", ".t/a.", "t/..a", "a"})
        EXPECT_TRUE(Path::IsPlainRelative(plain)) << plain;
}

TEST(Path, KeysAreEqualWhereAFoldingFileSystemFindsOneFile)
{
    // The pairs differ in letter case, in composed against decomposed accents, in both at once, in
    // ß against SS, and in a letter outside the 16-bit range, which takes a surrogate pair.
    const std::pair<const char16_t*, const char16_t*> same[] = {{u"bifile/Case.bin", u"bifile/case.bin"},
        {u"caf\u00e9.bin", u"cafe\u0301.bin"}, {u"CAF\u00c9.bin", u"cafe\u0301.BIN"}, {u"Stra\u00dfe", u"STRASSE"},
        {u"\u03a3\u03b1", u"\u03c3\u03b1"}, {u"\u1e9b\u0323", u"\u1e61\u0323"}, {u"\U00010400", u"\U00010428"}};
    for (const auto& [first, second] : same)
        EXPECT_EQ(Path::FoldKey(first), Path::FoldKey(second)) << String(first).ToUtf8();
    // Folding must not go too far: a separator is not an underscore, an accent still counts, and
    // the dotless i is a letter of its own.
    const std::pair<const char16_t*, const char16_t*> apart[] = {
        {u"a/b", u"a_b"}, {u"caf\u00e9", u"cafe"}, {u"\u6587", u"\u6587\u0301"}, {u"i", u"\u0131"}};
    for (const auto& [first, second] : apart)
        EXPECT_NE(Path::FoldKey(first), Path::FoldKey(second)) << String(first).ToUtf8();
    // A lone surrogate passes through unchanged while the text on both sides is folded. The
    // expected value also shows the key's form, lower case and decomposed.
    EXPECT_EQ(Path::FoldKey(String(u"A/") + u'\xd800' + u"\u00c9"), String(u"a/") + u'\xd800' + u"e\u0301");
}

TEST_F(Files, OnlyTemporaryFilesAreTakenForLeftovers)
{
    // This file and the next have the same form of name. Only the predicate given to
    // DeleteLeftovers tells them apart.
    const String kept = _folder.Write("t/keep.0badf00d.tmp", "a patch's");
    const String earlier = _folder.Write("t/old.0123abcd.tmp", "left by an earlier version");
    // Each of these misses the form by one detail: capital hex digits, seven digits instead of
    // eight, a further extension, or nothing in front of the digits.
    const String lookalikes[] = {_folder.Write("t/a.0BADF00D.tmp", ""), _folder.Write("t/a.0badf00.tmp", ""),
        _folder.Write("t/a.0badf00d.atomic.txt", ""), _folder.Write("0badf00d.atomic", "")};
    // The child dies before any Write, so constructing an AtomicFile is enough to put a temporary
    // file on disk.
    const auto dieWhileWriting = [&] {
        AtomicFile file(_folder / "t/new");
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), KilledBySignal(SIGKILL), "");
    // The middle of the temporary name is not known in advance, so the leftover is recognized by
    // its prefix.
    const String left = String(_folder / "t/new.");
    const auto isLeft = [&](const String& file) { return file.StartsWith(left); };
    std::vector<String> files = Directory::GetFiles(_folder / "t");
    ASSERT_EQ(std::ranges::count_if(files, isLeft), 1);
    // The two .tmp files must answer false here, yet DeleteLeftovers does take the one that the
    // predicate does not spare. The name check and the sweep cover different sets.
    for (const String& file : files)
        EXPECT_EQ(AtomicFile::IsOwnTemporaryName(file), isLeft(file)) << file;

    // The sweep starts at the root and has to reach the files in "t". A true answer spares a file.
    AtomicFile::DeleteLeftovers(_folder.Path(), [&](const String& path) { return path == kept; });
    files = Directory::GetFiles(_folder.Path(), Directory::Search::Recursive);
    EXPECT_THAT(files, Contains(kept));
    EXPECT_THAT(files, Not(Contains(earlier)));
    EXPECT_EQ(std::ranges::count_if(files, isLeft), 0);
    for (const String& lookalike : lookalikes)
        EXPECT_THAT(files, Contains(lookalike));
}

TEST_F(Files, EveryNameThatTheFileSystemTakesIsWrittenWhole)
{
    // 80 CJK characters and ".bin" are 244 bytes, the longest names 255; the temporary name must fit beside them.
    String cjk;
    for (int i = 0; i < 80; ++i)
        cjk += u'\u6587';
    // The last three names are exactly 255 bytes: 255, 253 + 2 and 251 + 4. Counted in UTF-16
    // units the final two would be only 254 and 253, so the limit has to be measured in bytes.
    const String names[] = {cjk + ".bin", String(std::string(255, 'a')), String(std::string(253, 'b')) + "\u00e9",
        String(std::string(251, 'c')) + u"\U0001F600"};
    for (const String& name : names) {
        const String path = _folder / name.ToUtf8();
        // The first write creates the file and the second replaces it, so both ways are tried with
        // each name.
        File::WriteAllText(path, "first");
        File::WriteAllText(path, "second");
        EXPECT_EQ(File::ReadAllText(path), "second") << name.ToUtf8().size();
    }
    EXPECT_THAT(Directory::GetFiles(_folder.Path()), SizeIs(std::size(names)));
    EXPECT_THROW(File::WriteAllText(_folder / std::string(256, 'd'), ""), IoError);

    // A name of 255 bytes leaves no room for a suffix, so its temporary file needs a shortened
    // name, and DeleteLeftovers has to recognize that form as well.
    const auto dieWhileWriting = [&] {
        AtomicFile file(_folder / names[1].ToUtf8());
        raise(SIGKILL);
    };
    EXPECT_EXIT(dieWhileWriting(), KilledBySignal(SIGKILL), "");
    AtomicFile::DeleteLeftovers(_folder.Path());
    EXPECT_THAT(Directory::GetFiles(_folder.Path()), SizeIs(std::size(names)));
}

TEST_F(Files, ZipArchivesAreExchangedWithOtherTools)
{
    ZipWriter writer;
    writer.AddDirectory("empty");
    writer.Add("d/a", ToUtf8Bytes("ours"));
    File::WriteAllBytes(_folder / "ours.zip", writer.ToBytes());
    // unzip must accept our archive, and zip then packs the very file that it extracted, so one
    // command serves both directions.
    ASSERT_TRUE(Run("unzip -q ours.zip && zip -q -P secret theirs.zip d/a"));
    EXPECT_TRUE(Directory::Exists(_folder / "empty"));

    ZipArchive theirs = ZipArchive::Open(_folder / "theirs.zip");
    // Reading an encrypted entry without a password fails but leaves the archive usable, as the
    // read after SetPassword shows.
    EXPECT_THROW(theirs.Read(0), InvalidDataError);
    theirs.SetPassword("secret");
    EXPECT_EQ(AsText(theirs.Read(theirs.IndexOf("d/a"))), "ours");
    EXPECT_THAT(ZipArchive::FromBytes(ZipWriter().ToBytes(), "empty").Entries(), IsEmpty());
}

TEST_F(Files, ZipArchivesOpenAtAnOffsetAndReportDamage)
{
    ZipWriter writer;
    // Storing without compression keeps the word "payload" literally in the bytes, where the
    // damage step below searches for it.
    writer.Add("名", ToUtf8Bytes("payload"), ZipWriter::Method::Store);
    // "header" is six bytes long, which is the offset passed to Open.
    std::string file = "header" + std::string(AsText(writer.ToBytes()));
    const ZipArchive archive = ZipArchive::Open(_folder.Write("a.zip", file), 6);
    // The path now holds other text, so the read that follows can succeed only if the open archive
    // does not go back to the path.
    File::WriteAllText(_folder / "a.zip", "replaced");
    EXPECT_EQ(AsText(archive.Read(archive.IndexOf("名"))), "payload");

    // Tries every proper prefix, including those of fewer than six bytes, where even the offset
    // lies beyond the end.
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_THROW(ZipArchive::Open(_folder.Write("cut.zip", file.substr(0, length)), 6), InvalidDataError) << length;
    // Changing one letter keeps all lengths and offsets intact, so the damage lies in the entry's
    // content alone.
    file[file.find("payload")] = 'P';
    EXPECT_THAT([&] { ZipArchive::Open(_folder.Write("bad.zip", file), 6).Verify(); },
        ThrowsMessage<InvalidDataError>(HasSubstr("bad.zip")));
}

} // namespace
} // namespace Zeph
