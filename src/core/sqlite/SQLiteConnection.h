#pragma once

#include "base/Any.h"
#include "base/TimeSpan.h"
#include "core/sqlite/SQLite3.h"

namespace Zeph::Sqlite {

/// A keyed database with one current statement: set CommandText, Prepare, Step while it gives Row and read the columns,
/// then FinalizeStmt. A query of only blanks or comments prepares no statement. Without a statement Step gives Misuse
/// and GetColumnCont 0, as the library's own calls do, and reading a column throws InvalidOperationError. A wrong key
/// shows at the first Prepare that needs the file. A file that the library finds corrupt or no database, on opening,
/// preparing or stepping, or that is there and cannot be opened, is reported to FileStrategy::ReportDamaged. Main
/// thread only.
class SQLiteConnection {
public:
    SQLiteConnection(const String& key, String databasePath, SQLiteOpenFlags openFlags, bool storeDateTimeAsTicks);

    /// Null once closed.
    sqlite3* Handle() const { return _handle.get(); }
    const String& DatabasePath() const { return _databasePath; }
    bool StoreDateTimeAsTicks() const { return _storeDateTimeAsTicks; }
    const String& CommandText() const { return _commandText; }
    void SetCommandText(String text) { _commandText = std::move(text); }
    /// How long to wait for a locked database; 100 ms at first.
    void SetBusyTimeout(TimeSpan timeout);

    /// Finalises the current statement and compiles CommandText in its place.
    void Prepare();
    /// Never throws: the library's errors come back as the result.
    SQLite3::Result Step()
    {
        const SQLite3::Result result = _stmt ? SQLite3::Step(_stmt.get()) : SQLite3::Result::Misuse;
        if (IsDamage(result)) [[unlikely]]
            ReportDamage();
        return result;
    }
    void FinalizeStmt() { _stmt.reset(); }
    /// Finalises the current statement too. Closing again does nothing.
    void Close();

    /// Spelled as script code knows it.
    int GetColumnCont() const { return _stmt ? SQLite3::ColumnCount(_stmt.get()) : 0; }
    std::optional<String> ColumnName16(int i) const { return SQLite3::ColumnName16(Statement(), i); }
    SQLite3::ColType ColumnType(int i) const { return SQLite3::ColumnType(Statement(), i); }

    int ReadInt(int index) const { return SQLite3::ColumnInt(Statement(), index); }
    int64_t ReadLong(int index) const { return SQLite3::ColumnInt64(Statement(), index); }
    float ReadFloat(int index) const { return static_cast<float>(SQLite3::ColumnDouble(Statement(), index)); }
    std::optional<String> ReadString(int index) const { return SQLite3::ColumnString(Statement(), index); }
    /// A text or a number comes as the bytes of its text, NULL as none.
    Bytes ReadBlob(int index) const { return SQLite3::ColumnByteArray(Statement(), index); }
    /// Valid until the next step; for a reader that copies the text at once.
    std::optional<StringView> ReadStringView(int index) const { return SQLite3::ColumnStringView(Statement(), index); }
    std::optional<std::string_view> ReadUtf8View(int index) const
    {
        return SQLite3::ColumnUtf8View(Statement(), index);
    }

    /// The column as the CLI type of that short name ("Int32", "String", "Byte[]"); null for a NULL column. The 8- and
    /// 16-bit integers are cut to their size and come back as 32-bit ones, and a decimal comes back as a double.
    Any ReadCol(int index, StringArg clrType) const { return ReadCol(index, ColumnType(index), clrType); }
    Any ReadCol(int index, SQLite3::ColType type, StringArg clrType) const;

private:
    static bool IsDamage(SQLite3::Result result)
    {
        return result == SQLite3::Result::Corrupt || result == SQLite3::Result::NonDBFile;
    }
    void ReportDamage() const;
    sqlite3_stmt* Statement() const;

    String _databasePath;
    bool _storeDateTimeAsTicks;
    String _commandText;
    // In this order, so that the statement ends before its database.
    std::unique_ptr<sqlite3, decltype(&SQLite3::Close)> _handle{nullptr, SQLite3::Close};
    std::unique_ptr<sqlite3_stmt, decltype(&SQLite3::Finalize)> _stmt{nullptr, SQLite3::Finalize};
};

} // namespace Zeph::Sqlite
