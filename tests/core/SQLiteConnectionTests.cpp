/*
 * Exercises the encrypted database connection on a real file in a temporary folder. A connection
 * is opened and keyed in its constructor, then given a command text, prepared and stepped, after
 * which the columns of the current row can be read. The tests cover that path, the results when a
 * step of it is left out or fails, and the conversion of columns to named types. They also check
 * what is logged, which files stay open and which paths are reported as damaged.
 */
#include "base/Error.h"
#include "base/File.h"
#include "core/sqlite/SQLiteConnection.h"
#include "engine/host/Application.h"
#include "engine/reflect/Boxing.h"
#include "resources/paths/FileStrategy.h"
#include "support/FileAccess.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Zeph::Sqlite {
namespace {

using namespace testing;
using SQLite3::Result;

constexpr const char* Key = "钥匙 s3cret";

class Database : public Test {
protected:
    SQLiteConnection Open(
        const String& key = Key, SQLiteOpenFlags flags = SQLiteOpenFlags::ReadWrite | SQLiteOpenFlags::Create)
    {
        return {key, _path, flags, false};
    }

    // Takes a single step, so a query with rows stops at its first one, ready to be read, while a
    // statement without rows is finished.
    static Result Run(SQLiteConnection& connection, const String& query)
    {
        connection.SetCommandText(query);
        connection.Prepare();
        return connection.Step();
    }

    Testing::LogCapture _log;
    Testing::TempDir _folder;
    // Must be declared after _folder, whose path its initializer uses.
    String _path = _folder / "配置";
};

TEST_F(Database, IsUnreadableWithoutItsKeyAndNeverShowsIt)
{
    SQLiteConnection writer = Open();
    // The whole list of messages is compared, so a message that showed the key would fail the
    // test.
    EXPECT_THAT(
        _log.Messages(), ElementsAre("start SQLite3.Open", "open result = OK", "start SQLite3.Key", "key result = OK"));
    EXPECT_EQ(Run(writer, "create table hero as select 'Plaintext' as 名字"), Result::Done);
    writer.Close();
    // Neither the stored text nor the "SQLite" mark at the head of an unencrypted file may be
    // found in the bytes.
    EXPECT_THAT(
        std::string(AsText(File::ReadAllBytes(_path))), Not(AnyOf(HasSubstr("Plaintext"), HasSubstr("SQLite"))));

    SQLiteConnection stranger = Open("wrong");
    // Opening with a wrong key succeeds, because the key is first put to use when a query reads
    // the file.
    EXPECT_THAT([&] { Run(stranger, "select * from hero"); }, ThrowsMessage<Error>(StrEq("sql error")));

    SQLiteConnection reader = Open(Key, SQLiteOpenFlags::ReadOnly);
    ASSERT_EQ(Run(reader, "select * from hero"), Result::Row);
    EXPECT_EQ(reader.GetColumnCont(), 1);
    EXPECT_EQ(reader.ColumnName16(0), "名字");
    EXPECT_EQ(reader.ReadString(0), "Plaintext");
    EXPECT_EQ(reader.Step(), Result::Done);
    // The statement still prepares on a read-only connection; the refusal comes as the result of
    // its step.
    EXPECT_EQ(Run(reader, "delete from hero"), Result::ReadOnly);
}

TEST_F(Database, ConvertsColumnsToTheTypeAskedFor)
{
    SQLiteConnection connection = Open();
    ASSERT_EQ(Run(connection, "select null, 2, -1, 8589934593, 0.1"), Result::Row);
    // A null column and an index past the last column both read as null, whatever the type.
    // Integers are cut to the width asked for: -1 as Byte is 255, and 8589934593, which is 2^33 +
    // 1, as UInt32 is 1.
    const std::tuple<int, const char*, Any> cases[] = {{0, "DateTime", nullptr}, {1, "Boolean", false},
        {1, "String", "2"}, {2, "Byte", 255}, {2, "UInt16", 65535}, {2, "SByte", -1}, {3, "Int64", int64_t{8589934593}},
        {3, "UInt32", 1U}, {4, "Single", 0.1f}, {4, "Double", 0.1}, {99, "Int32", nullptr}};
    for (const auto& [index, type, expected] : cases)
        EXPECT_TRUE(connection.ReadCol(index, type) == expected) << index << " as " << type;
    // The same type name that passed on the null column fails on a column with a value.
    EXPECT_THAT([&] { connection.ReadCol(1, "DateTime"); },
        ThrowsMessage<NotSupportedError>(StrEq("Don't know how to read DateTime")));
}

TEST_F(Database, StepsToMisuseWithoutAStatementAndClosesWithOneOpen)
{
    SQLiteConnection connection = Open();
    EXPECT_EQ(connection.Step(), Result::Misuse);
    // These texts compile to no statement at all, which isn't an error in Prepare but must not
    // leave anything to step or read.
    for (const char* nothing : {"", "  ", "-- only a comment", "/* a */ ;"}) {
        EXPECT_EQ(Run(connection, nothing), Result::Misuse) << nothing;
        EXPECT_EQ(connection.GetColumnCont(), 0) << nothing;
        EXPECT_THROW(connection.ReadInt(0), InvalidOperationError) << nothing;
    }
    EXPECT_EQ(Run(connection, "select 1, 2"), Result::Row);
    EXPECT_EQ(connection.GetColumnCont(), 2);
    connection.FinalizeStmt();
    connection.FinalizeStmt();
    EXPECT_EQ(connection.Step(), Result::Misuse);
    EXPECT_THROW(connection.ReadInt(0), InvalidOperationError);

    Run(connection, "select 1");
    // A failed Prepare also drops the statement before it, so the next step can't go on with the
    // old query.
    EXPECT_THROW(Run(connection, "selekt"), Error);
    EXPECT_EQ(connection.Step(), Result::Misuse);

    Run(connection, "select 1");
    // Replaces a statement that is still on its row, and Close then has to finish this one before
    // it can let go of the file.
    Run(connection, "select 2");
    connection.Close();
    connection.Close();
    EXPECT_EQ(connection.Step(), Result::Misuse);
    EXPECT_THROW(connection.ReadInt(0), InvalidOperationError);
    EXPECT_THROW(connection.Prepare(), InvalidOperationError);
}

TEST_F(Database, ReadsABlobWholeAsBytes)
{
    SQLiteConnection connection = Open();
    // The first blob has zero bytes inside, so its length can't be found by looking for an end
    // mark. The empty blob must stay distinct from null, and the number 12 is read as the bytes of
    // its text.
    ASSERT_EQ(Run(connection, "select x'00ff0041', x'', 12, null"), Result::Row);
    EXPECT_EQ(connection.ReadBlob(0), (Bytes{0, 0xff, 0, 0x41}));
    const std::tuple<int, Any> cases[] = {{0, Engine::Box(Bytes{0, 0xff, 0, 0x41})}, {1, Engine::Box(Bytes())},
        {2, Engine::Box(Bytes{'1', '2'})}, {3, nullptr}};
    for (const auto& [index, expected] : cases) {
        const Any read = connection.ReadCol(index, "Byte[]");
        EXPECT_EQ(read.IsNull(), expected.IsNull()) << index;
        if (!expected.IsNull())
            EXPECT_EQ(Engine::Unbox<Bytes>(read), Engine::Unbox<Bytes>(expected)) << index;
    }
}

TEST_F(Database, AFailedOpenOrKeyThrowsAndKeepsNoFileOpen)
{
    // The file doesn't exist yet, and without the Create flag it isn't made.
    EXPECT_THAT([&] { Open(Key, SQLiteOpenFlags::ReadWrite); },
        ThrowsMessage<Error>(StrEq("Could not open database file: " + _path.ToUtf8() + " (CannotOpen)")));

    // Counts the open descriptors of this process. The one used for listing the directory is in
    // both counts, so it cancels out.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    EXPECT_THAT([&] { Open(""); },
        ThrowsMessage<Error>(StrEq("Could not key database file: " + _path.ToUtf8() +
            " (the key is empty; give the key that it was written with)")));
    EXPECT_THAT(_log.Messages(), Contains("key result = Error"));
    // The file was already open when the key failed, so the constructor has to close it before it
    // throws.
    EXPECT_EQ(openFiles(), before);
}

TEST_F(Database, AFileThatIsThereAndCannotBeOpenedCountsAsDamaged)
{
    // Root may open a file whatever its mode, so the chmod below would have no effect without
    // this.
    ASSERT_TRUE(Testing::LoseRootFileAccess());
    Engine::Application::SetWritablePath(_folder.Path());
    std::vector<String> reported;
    FileStrategy::DamagedFileFound = [&](const String& path) { reported.push_back(path); };
    // Leaves a file behind for the chmod to act on.
    Open().Close();
    const auto tryOpen = [&] {
        EXPECT_THAT([&] { Open(Key, SQLiteOpenFlags::ReadOnly); }, ThrowsMessage<Error>(HasSubstr("(CannotOpen)")));
    };

    ASSERT_EQ(chmod(_path.ToUtf8().c_str(), 0), 0);
    tryOpen();
    // The path is reported relative to the writable path set above.
    EXPECT_THAT(reported, ElementsAre("配置"));

    // Nothing is damaged where there is no file.
    std::filesystem::remove(_path.ToUtf8());
    // Opening still throws here, but the number of reports must stay at one.
    tryOpen();
    EXPECT_THAT(reported, SizeIs(1));
}

} // namespace
} // namespace Zeph::Sqlite
