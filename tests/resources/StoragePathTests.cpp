#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "engine/host/Application.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;

/// The parameter goes in front of the read-only directory, to make it a path or a URL.
class Storage : public TestWithParam<const char*> {
protected:
    // Sets the two paths without creating the folders. A test that mounts a small disk on data has
    // to create that folder first.
    Storage()
    {
        Engine::Application::SetReadOnlyPath(GetParam() + _folder / "app");
        Engine::Application::SetWritablePath(_folder / "data");
    }

    std::vector<String> Written() const { return Directory::GetFiles(_folder / "data", Directory::Search::Recursive); }

    Testing::LogCapture _log;
    Testing::TempDir _folder;
};

TEST_P(Storage, ADatabaseIsCopiedOnceUntilItIsCleared)
{
    _folder.Write("app/cfg", "first");
    const String path = FileStrategy::FindOrCopyDB("cfg");
    // The copy made by the first call is what counts from now on, so this change stays unseen
    // until the copy is cleared.
    _folder.Write("app/cfg", "second");
    EXPECT_EQ(File::ReadAllText(FileStrategy::FindOrCopyDB("cfg")), "first");

    FileStrategy::ClearDatabase();
    // The first message appears once for two calls, because the second call found the copy.
    EXPECT_THAT(
        _log.Messages(), ElementsAre("Database not in Persistent path", "delete db file: " + _folder / "data/cfg"));
    EXPECT_EQ(FileStrategy::FindOrCopyDB("cfg"), path);
    EXPECT_EQ(File::ReadAllText(path), "second");
}

TEST_P(Storage, AFailedCopyLeavesNothingToBeServedLater)
{
    // A folder in place of the file makes the copy fail on reading, while db/late fails because it
    // does not exist. An empty or partial file left behind by either would be taken for the
    // database on the next call.
    Directory::Create(_folder / "app/unreadable");
    EXPECT_THROW(FileStrategy::FindOrCopyDB("unreadable"), IoError);
    EXPECT_THROW(FileStrategy::FindOrCopyDB("db/late"), IoError);
    EXPECT_THAT(Written(), IsEmpty());

    _folder.Write("app/db/late", "content");
    EXPECT_EQ(File::ReadAllText(FileStrategy::FindOrCopyDB("db/late")), "content");
}

TEST_P(Storage, FullStorageLeavesTheShippedDatabaseWhereItIsIfItCanBeOpenedThere)
{
    Directory::Create(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    // Lies outside the small disk, so it can still be written after the disk is full.
    const String shipped = _folder.Write("app/cfg", "shipped");
    // A plain path can be opened where it is, so it is returned in place of the copy, with one
    // warning for both calls. A URL cannot, so the call throws.
    if (std::string(GetParam()).empty()) {
        EXPECT_EQ(FileStrategy::FindOrCopyDB("cfg"), shipped);
        EXPECT_EQ(FileStrategy::FindOrCopyDB("cfg"), shipped);
        EXPECT_THAT(_log.Warnings(), ElementsAre(HasSubstr("No space left on device")));
    } else {
        // Inside the app's package, where nothing could open it.
        EXPECT_THAT([] { FileStrategy::FindOrCopyDB("cfg"); }, Throws<IoError>());
    }
    // The fallback applies to files that exist; a missing one is an error on a full disk too.
    EXPECT_THROW(FileStrategy::FindOrCopyDB("missing"), IoError);
    EXPECT_THAT(Written(), ElementsAre(_folder / "data/filler"));

    disk.Free();
    // The fallback is not remembered: once there is room, the next call makes the copy.
    EXPECT_EQ(FileStrategy::FindOrCopyDB("cfg"), _folder / "data/cfg");
}

TEST_P(Storage, AShippedFileIsCachedAndThenShadowed)
{
    // A missing file gives no value and one warning, and leaves no empty copy behind to shadow the
    // file that is shipped later.
    EXPECT_EQ(ZpPath::ReadAllBytes("sub/a"), std::nullopt);
    EXPECT_THAT(_log.Warnings(), SizeIs(1));
    EXPECT_THAT(Written(), IsEmpty());

    _folder.Write("app/sub/a", "shipped");
    EXPECT_EQ(ZpPath::ReadAllBytes("sub/a"), ToUtf8Bytes("shipped"));
    _folder.Write("app/sub/a", "changed");
    // The first read stored a copy in the writable folder, and that copy now hides the changed
    // file.
    EXPECT_EQ(ZpPath::ReadAllBytes("sub/a"), ToUtf8Bytes("shipped"));
    EXPECT_EQ(ZpPath::GetWritePath(""), std::nullopt);
}

TEST_P(Storage, FullStorageServesShippedFilesWithoutACopyAndSaysSoOnce)
{
    Directory::Create(_folder / "data");
    const Testing::SmallDisk disk(_folder / "data");
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    // "a" comes twice, so that a repeated read is covered too. The three failed copies give a
    // single warning.
    for (const char* name : {"a", "sub/b", "a"}) {
        _folder.Write(std::string("app/") + name, name);
        EXPECT_EQ(ZpPath::ReadAllBytes(name), ToUtf8Bytes(name));
    }
    EXPECT_THAT(_log.Warnings(), ElementsAre(HasSubstr("No space left on device")));

    disk.Free();
    EXPECT_EQ(ZpPath::ReadAllBytes("a"), ToUtf8Bytes("a"));
    EXPECT_THAT(Written(), Contains(_folder / "data/a"));
}

INSTANTIATE_TEST_SUITE_P(PathAndUrl, Storage, Values("", "file://"));

} // namespace
} // namespace Zeph
