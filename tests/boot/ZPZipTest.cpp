/*
 * Holds the zip code against the command line programs zip, unzip, base64 and gunzip, so that a
 * mistake made alike in packing and unpacking still shows. Tests place files in a writable folder,
 * run the code on them and compare whole trees with diff. Extraction is checked both in one go and
 * as a routine spread over frames, and so is the refusal of entries that would land outside the
 * target.
 */
#include "boot/ZPZip.h"

#include "base/Crypto.h"
#include "base/Directory.h"
#include "base/File.h"
#include "base/ZipWriter.h"
#include "engine/object/Component.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Zeph::Testing {
namespace {

using namespace Engine;
using namespace testing;

class ZPZipTest : public EngineTest {
protected:
    // Runs a command inside the writable folder, so commands can use relative names; any exit code
    // but 0 fails the test.
    void Shell(const std::string& command) const
    {
        ASSERT_EQ(std::system(("cd '" + Writable.Path() + "' && " + command).c_str()), 0) << command;
    }

    String Read(const std::string& name) const { return File::ReadAllText(Writable / name); }

    std::vector<float> progress;
    // Keeps each reported value in order. It holds this fixture, so it must not be called after
    // the test.
    const Action<float> record = [this](float value) { progress.push_back(value); };
};

TEST_F(ZPZipTest, ExtractsWhatTheZipProgramMakes)
{
    Writable.Write("in/a.txt", "alpha");
    Writable.Write("in/sub/b.txt", std::string(10000, 'b'));
    Shell("cd in && mkdir empty && zip -qr ../plain.zip . && zip -qr -P secret ../locked.zip .");

    EXPECT_EQ(ZPZip::Unzip(Writable / "plain.zip", Writable / "plain", record), std::nullopt);
    // Progress ends at 100 here, but at 1 in the sliced extraction below.
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(ZPZip::UnZip(Writable / "locked.zip", Writable / "locked", "secret", true, nullptr), std::nullopt);
    Shell("diff -r in plain && diff -r in locked");

    // A marker to tell whether the file is replaced: it must outlast both the wrong password and
    // the extraction that may not overwrite.
    Writable.Write("locked/a.txt", "mine");
    EXPECT_NE(ZPZip::UnZip(Writable / "locked.zip", Writable / "locked", "wrong", true, nullptr), std::nullopt);
    EXPECT_EQ(ZPZip::UnZip(Writable / "locked.zip", Writable / "locked", "secret", false, nullptr), std::nullopt);
    EXPECT_EQ(Read("locked/a.txt"), "mine");
    EXPECT_TRUE(ZPZip::Unzip(Writable / "locked.zip", Writable / "x", nullptr)->StartsWith("file error, file ="));
    EXPECT_TRUE(ZPZip::Unzip(Writable / "absent.zip", Writable / "x", nullptr)->Contains("absent.zip"));
}

TEST_F(ZPZipTest, TheUnzipProgramReadsOurs)
{
    for (const char* name : {"a.txt", "sub/b.txt", "a.txt.meta", "sub/res.manifest"})
        Writable.Write(std::string("metadata/pack/") + name, name);
    Directory::Create(Writable / "metadata/pack/empty");
    EXPECT_EQ(ZPZip::Zip(Writable.Path(), Writable / "metadata/pack", nullptr), std::nullopt);
    // The archive is named after its directory. Deleting the .meta and .manifest files from the
    // source before comparing shows that they were left out, while the empty directory was kept.
    Shell("unzip -q pack.zip -d out && cd metadata/pack && rm *.meta sub/*.manifest && diff -r . ../../out");
}

TEST_F(ZPZipTest, EntriesThatLeaveTheDirectoryAreRefused)
{
    // An absolute path, a plain climb, one hidden behind a directory ("a/../../evil" ends one
    // level above the target), and the same with backslashes.
    for (const std::string& name : {Writable / "evil", {"../evil"}, {"a/../../evil"}, {"..\\evil"}, {"\\evil"}}) {
        ZipWriter writer;
        writer.Add(name, {1});
        File::WriteAllBytes(Writable / "bad.zip", writer.ToBytes());
        EXPECT_TRUE(ZPZip::Unzip(Writable / "bad.zip", Writable / "out", nullptr).value().Contains(name));
        EXPECT_TRUE(ZPZip::UnZip(Writable / "bad.zip", Writable / "out", "", true, nullptr).value().Contains(name));
    }
    // With -y the link itself is stored, not what it points to.
    Shell("ln -s .. door && zip -qy link.zip door && rm door");
    EXPECT_TRUE(ZPZip::UnZip(Writable / "link.zip", Writable / "out", "", true, nullptr).value().Contains("door"));
    // The refusal comes before anything is written: not even the target directory exists.
    Shell("test ! -e evil && test ! -e out");
}

TEST_F(ZPZipTest, ASlicedExtractionTakesAFrameForEachSlice)
{
    // Random bytes do not shrink, so the five entries stay equally large and the progress can be
    // foretold.
    for (const char* name : {"1", "2", "3", "4", "5"})
        Writable.Write(std::string("in/") + name, std::string(AsText(Crypto::RandomBytes(300000))));
    Shell("cd in && zip -q -P secret ../big.zip *");
    const auto owner = SceneObject::Create()->AddComponent<Component>();

    owner->StartRoutine(ZPZip::UnZipAsync(Writable / "big.zip", Writable / "file", "secret", true, record));
    const auto stream = std::make_shared<std::ifstream>(Writable / "big.zip", std::ios::binary);
    owner->StartRoutine(ZPZip::UnZipAsync(stream, Writable / "stream", "secret", true, nullptr));
    // The first slice runs as the routine starts and takes two of five entries: 0.2 and 0.4. The
    // next frame brings the count to 4, the one after it ends at 1.
    EXPECT_THAT(progress, ElementsAre(FloatNear(0.2f, 0.01f), FloatNear(0.4f, 0.01f)));
    StepFrames();
    EXPECT_THAT(progress, SizeIs(4));
    StepFrames();
    EXPECT_EQ(progress.back(), 1);
    Shell("diff -r in file && diff -r in stream");

    owner->StartRoutine(ZPZip::UnZipAsync(Writable / "big.zip", Writable / "file", "", true, nullptr));
    // A routine has no result to hand the error back in, so the failure shows as one logged
    // exception.
    EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(1));
}

TEST_F(ZPZipTest, TextsTravelAsGzipInBase64)
{
    // The programs undo the steps in reverse, which shows that the text has no framing of its own.
    Shell("echo " + ZPZip::CompressString("城 castle").ToUtf8() + " | base64 -d | gunzip >text");
    EXPECT_EQ(Read("text"), "城 castle");
    for (const String text : {"", "城 castle"})
        EXPECT_EQ(ZPZip::DecompressString(ZPZip::CompressString(text)), text);
    EXPECT_THROW(ZPZip::DecompressString("bm90IGd6aXA="), InvalidDataError);
}

} // namespace
} // namespace Zeph::Testing
