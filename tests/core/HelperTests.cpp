/*
 * Checks the free helper functions of GLobal and Util against fixed results: number texts,
 * rounding, curves, colours, splitting, file copies and MD5 digests. The file tests build their
 * trees in temporary folders, and the streaming asset tests first set the read-only path that the
 * loaders read from.
 */
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "core/helpers/GLobal.h"
#include "core/helpers/Util.h"
#include "engine/host/Application.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph {
namespace {

using namespace testing;
using namespace GLobal;
using Engine::Vector3;

TEST(GLobal, NumberTextsChangeUnitAtTheirThresholds)
{
    // NumFormat cuts digits off, so 9999999 gives 9999K, and it leaves negative numbers
    // unshortened. NumFormat_3 rounds to two places, so 2505000 gives 2.51M. NumFormatRes_2 writes
    // billions even below one billion and cuts towards zero.
    const std::pair<String, const char*> cases[] = {{NumFormat(9999), "9999"}, {NumFormat(10000), "10K"},
        {NumFormat(9999999), "9999K"}, {NumFormat(10000000), "10M"}, {NumFormatRes(10500000000), "10B"},
        {NumFormat(-20000000), "-20000000"}, {NumFormat_2(99999), "99999"}, {NumFormat_2(100000), "100K"},
        {NumFormat_2(99999999999), "99999M"}, {NumFormat_3(999), "999"}, {NumFormat_3(1000), "1.00K"},
        {NumFormat_3(2505000), "2.51M"}, {NumFormat_K(1000), "1000"}, {NumFormat_K(1500), "1.5K"},
        {NumFormatRes_2(999999999), "0B"}, {NumFormatRes_2(-2500000000), "-2B"}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(GLobal, RoundingIgnoresFloatNoiseAndLeavesLargeValuesAlone)
{
    // An excess of 0.00001 counts as noise and one of 0.001 doesn't.
    EXPECT_EQ(Ceil(2.00001f), 2);
    EXPECT_EQ(Ceil(2.001f), 3);
    EXPECT_EQ(Floor(2.99999f), 3);
    EXPECT_EQ(Ceil(1000.5f), 1001);
    EXPECT_EQ(Floor(-30000.5f), -30001);
    // This value is beyond every 64-bit integer, so it must come back without a detour through
    // one.
    EXPECT_EQ(Ceil(-1e20f), -1e20f);
    EXPECT_TRUE(std::isnan(Floor(NAN)));
}

TEST(GLobal, CurvesColoursAndMarks)
{
    // At 0.5 the weights are -1, 9, 9 and -1 sixteenths, so y is (72 + 72) / 16 = 9 and z is -16 /
    // 16 = -1.
    EXPECT_EQ(CatmullRom({0, 0, 0}, {1, 8, 0}, {2, 8, 0}, {3, 0, 16}, 0.5f), Vector3(1.5f, 9, -1));
    EXPECT_EQ(Bezier2({16, 0, 0}, {0, 16, 0}, {0, 0, 16}, 0.25f), Vector3(9, 6, 1));
    EXPECT_EQ(Bezier3({64, 0, 0}, {0, 64, 0}, {0, 0, 64}, {64, 0, 0}, 0.25f), Vector3(28, 27, 9));
    // The top byte is ignored here and alpha is 1; the next function reads alpha from the lowest
    // byte.
    EXPECT_EQ(ChangeColor(0x12FF0000), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ChangeColorWithAlpha(0x00FF0080), (Engine::Color{0, 1, 0, 128 / 255.0f}));
    // A separator at the end opens one more group, which holds a single empty text.
    EXPECT_THAT(
        ParseWithMarks("a;b,c;", u';', u','), ElementsAre(ElementsAre("a"), ElementsAre("b", "c"), ElementsAre("")));
    EXPECT_EQ(BytesToString(ConnectByteArray(Bytes{1, 2}, Bytes{255})), "1,2,255,");
}

TEST(GLobal, CopiesTreesAndReadsShippedFiles)
{
    const Testing::TempDir folder;
    folder.Write("source/sub/a", "new");
    folder.Write("app/sub/a", "old");
    Directory::Create(folder / "source/empty");
    // The copy overwrites "old", accepts a trailing slash and takes empty directories along.
    CopyDir(folder / "source/", folder / "app");
    EXPECT_TRUE(Directory::Exists(folder / "app/empty"));
    EXPECT_THROW(CopyDir(folder / "missing", folder / "app"), IoError);

    // The read-only path may come with or without the file scheme.
    for (const char* scheme : {"file://", ""}) {
        Engine::Application::SetReadOnlyPath(scheme + folder / "app");
        EXPECT_EQ(LoadFileTextFromStreamingAssets("sub/a"), "new");
        EXPECT_EQ(LoadFileBytesFromStreamingAssets("b", false), std::nullopt);
        EXPECT_THROW(LoadFileBytesFromStreamingAssets("b"), Error);
    }
    EXPECT_THAT([] { LoadFileTextFromStreamingAssets("b"); },
        ThrowsMessage<Error>(StrEq("The file " + folder / "app/b is not exists")));
}

TEST(Util, DigestsRangesFilesAndTexts)
{
    const Testing::TempDir folder;
    const String ofAbc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(Util::EncryptWithMD5("abc"), ofAbc);
    // Offset 1 and length 3 pick "abc" out of "xabcx".
    EXPECT_EQ(Util::MD5ToString(Util::GetMD5(AsBytes("xabcx"), 1, 3)), ofAbc);
    EXPECT_EQ(Util::GetMD5Str(String(folder.Write("a", "xxabc")), 2), ofAbc);
    // An offset at the very end is valid and digests nothing.
    EXPECT_EQ(Util::GetMD5Str(AsBytes("abc"), 3), Util::EncryptWithMD5(""));

    const auto failsAsDigest = ThrowsMessage<Error>(StartsWith("GetMD5() fail, error:"));
    // The offset plus this length overflows a 32-bit int, and the range must still be refused.
    EXPECT_THAT([] { Util::GetMD5(AsBytes("abc"), 1, INT32_MAX); }, failsAsDigest);
    EXPECT_THAT([&] { Util::GetMD5(String(folder / "missing")); }, failsAsDigest);
}

} // namespace
} // namespace Zeph
