/*
 * Tests a file that stays under a byte cap by dropping its oldest lines. The tests append numbered
 * lines, read the file back and compare it with what was written. Beyond plain trimming they cover
 * a file left by an earlier run, a line over the cap, taking the content out, a full disk and
 * concurrent writers.
 */
#include "base/CappedFile.h"
#include "base/Error.h"
#include "base/File.h"
#include "support/Paths.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>
#include <thread>

namespace Zeph {
namespace {

using namespace testing;

// The width leaves out the line feed: Line(7, 4) is "7 xx" plus a line feed, 5 bytes. A width
// below the length of the number and its space cuts nothing.
std::string Line(int number, size_t width = 0)
{
    std::string line = std::to_string(number) + ' ';
    line.resize(std::max(line.size(), width), 'x');
    return line + '\n';
}

std::string Content(const CappedFile& file)
{
    return std::string(AsText(file.ReadAll()));
}

/// The file must be the newest lines that were written, whole, ending with the last one.
void ExpectNewestLines(const std::string& content, const std::vector<std::string>& written)
{
    // Gathers lines from the newest back until there are at least as many bytes as in the file. If
    // the file begins with part of a line, the expected text comes out longer and the check fails.
    std::string expected;
    for (auto line = written.rbegin(); line != written.rend() && expected.size() < content.size(); ++line)
        expected.insert(0, *line);
    EXPECT_EQ(content, expected);
}

class CappedFiles : public Test {
protected:
    // Declared before `_path`, which is built from it. The file name is not ASCII, so these tests
    // also exercise the path conversion.
    Testing::TempDir _folder;
    String _path = _folder / "日志";
};

TEST_F(CappedFiles, KeepsTheNewestWholeLinesUnderTheCap)
{
    // At width 60 a line takes 61 bytes, so two of them, 122 bytes, just fit under the cap.
    for (const size_t width : {1, 7, 30, 60}) {
        // A file left over from the previous width would be carried on, and its lines are not in
        // `written`.
        std::remove(_path.ToUtf8().c_str());
        CappedFile file(_path, 128);
        std::vector<std::string> written;
        for (int i = 0; i < 200; ++i) {
            written.push_back(Line(i, width));
            file.Append(AsBytes(written.back()));
            const std::string content = Content(file);
            ASSERT_LE(content.size(), 128U) << width << " " << i;
            ExpectNewestLines(content, written);
        }
        // Dropping goes down to about half, so the file is never nearly empty once it is full.
        EXPECT_GE(Content(file).size(), 64U - width) << width;
    }
}

TEST_F(CappedFiles, CutsAFileThatAnEarlierRunLeftTooLong)
{
    std::string earlier;
    for (int i = 0; i < 1000; ++i)
        earlier += Line(i);
    File::WriteAllText(_path, String(earlier));

    CappedFile file(_path, 100);
    // Opening leaves the long file as it is; the cut comes with the first append.
    EXPECT_EQ(Content(file), earlier);
    file.Append(AsBytes(Line(1000)));
    const std::string content = Content(file);
    EXPECT_LE(content.size(), 100U);
    // Ten old lines of 5 bytes make 50, half the cap, and the new one adds 6.
    EXPECT_THAT(content, StartsWith(Line(990) + Line(991)));
    EXPECT_THAT(content, EndsWith(Line(999) + Line(1000)));

    // A second object on the same path has to go on from what the first one left.
    CappedFile again(_path, 100);
    again.Append(AsBytes(Line(1001)));
    EXPECT_THAT(Content(again), EndsWith(Line(1000) + Line(1001)));
}

TEST_F(CappedFiles, ALineLongerThanTheCapIsCutBetweenCharacters)
{
    CappedFile file(_path, 10);
    file.Append(AsBytes("old\n"));
    // Each Chinese character takes 3 bytes in UTF-8. Two of them with "ab" and the line feed make
    // 9 bytes; a third would make 12, over the cap of 10.
    file.Append(AsBytes("ab数字数字\n"));
    EXPECT_EQ(Content(file), "ab数字\n");
    file.Append(AsBytes("new\n"));
    EXPECT_EQ(Content(file), "new\n");
}

TEST_F(CappedFiles, TakingTheContentEmptiesTheFile)
{
    CappedFile file(_path, 20);
    for (int i = 0; i < 10; ++i)
        file.Append(AsBytes(Line(i)));
    // Four lines of 3 bytes remain although six would fit in 20: a drop goes further than the cap
    // demands and leaves room for later appends.
    EXPECT_EQ(std::string(AsText(file.TakeAll())), Line(6) + Line(7) + Line(8) + Line(9));
    EXPECT_EQ(Content(file), "");
    file.Append(AsBytes(Line(10)));
    EXPECT_EQ(std::string(AsText(file.TakeAll())), Line(10));
}

TEST_F(CappedFiles, ALineThatAFullDiskCutsShortIsNotKept)
{
    const Testing::SmallDisk disk(_folder.Path());
    SKIP_UNLESS_MOUNTED(disk);
    // The cap is far above what is written here, so no line is lost to it and only the full disk
    // can interfere.
    CappedFile file(_path, 1 << 20);
    std::string kept = Line(0, 99);
    file.Append(AsBytes(kept));
    disk.Fill();

    // The file's last page has room for a few lines, and then for part of one.
    const std::string line = Line(1, 999);
    for (int i = 0;; ++i) {
        // Ends the test if appends go on succeeding on a disk that should be full.
        ASSERT_LT(i, 10);
        try {
            file.Append(AsBytes(line));
        } catch (const IoError& error) {
            EXPECT_THAT(error.Message().ToUtf8(), HasSubstr("No space left on device"));
            break;
        }
        // Reached only when the append did not throw, so `kept` holds just the lines that went in
        // whole.
        kept += line;
    }
    EXPECT_EQ(Content(file), kept);

    // With space again, the next line must follow the kept ones directly, with no remains of the
    // failed one between them.
    disk.Free();
    file.Append(AsBytes(Line(2)));
    EXPECT_EQ(Content(file), kept + Line(2));
}

TEST_F(CappedFiles, WritersOnManyThreadsNeverInterleave)
{
    CappedFile file(_path, 4096);
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 4; ++writer) {
        writers.emplace_back([&file, writer] {
            // A line starts with its writer's digit and its width follows from that digit, so the
            // check below can rebuild it from the first character: writer 2 writes 42 characters
            // and a line feed.
            for (int i = 0; i < 2000; ++i)
                file.Append(AsBytes(Line(writer, 40 + writer)));
        });
    }
    for (std::thread& writer : writers)
        writer.join();

    const std::string content = Content(file);
    EXPECT_LE(content.size(), 4096U);
    size_t lines = 0;
    for (size_t start = 0; start < content.size(); ++lines) {
        const size_t end = content.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        const std::string line = content.substr(start, end + 1 - start);
        EXPECT_EQ(line, Line(line[0] - '0', 40 + line[0] - '0'));
        start = end + 1;
    }
    // Lines are 41 to 44 bytes long, so even half the cap, 2048 bytes, has room for 46 of them.
    EXPECT_GT(lines, 40U);
}

} // namespace
} // namespace Zeph
