#pragma once

#include "base/Bytes.h"

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace Zeph::Sqlite {

/// The library's own values.
enum class SQLiteOpenFlags {
    ReadOnly = 1,
    ReadWrite = 2,
    Create = 4,
    NoMutex = 0x8000,
    FullMutex = 0x10000,
    SharedCache = 0x20000,
    PrivateCache = 0x40000,
    ProtectionComplete = 0x100000,
    ProtectionCompleteUnlessOpen = 0x200000,
    ProtectionCompleteUntilFirstUserAuthentication = 0x300000,
    ProtectionNone = 0x400000,
};

constexpr SQLiteOpenFlags operator|(SQLiteOpenFlags left, SQLiteOpenFlags right)
{
    return static_cast<SQLiteOpenFlags>(static_cast<int>(left) | static_cast<int>(right));
}

/// The entry points of the database library, in our types. They check nothing: handles must be valid.
namespace SQLite3 {

enum class Result {
    OK,
    Error,
    Internal,
    Perm,
    Abort,
    Busy,
    Locked,
    NoMem,
    ReadOnly,
    Interrupt,
    IOError,
    Corrupt,
    NotFound,
    Full,
    CannotOpen,
    LockErr,
    Empty,
    SchemaChngd,
    TooBig,
    Constraint,
    Mismatch,
    Misuse,
    NotImplementedLFS,
    AccessDenied,
    Format,
    Range,
    NonDBFile,
    Notice,
    Warning,
    Row = 100,
    Done
};

enum class ColType { Integer = 1, Float, Text, Blob, Null };

/// Empty for a code without a name.
String NameOf(Result result);

/// Gives a handle that must be closed even when opening fails.
Result Open(const String& filename, sqlite3*& db, SQLiteOpenFlags flags);
Result Close(sqlite3* db);
Result BusyTimeout(sqlite3* db, int milliseconds);
Result Key(sqlite3* db, const String& key);
String GetErrmsg(sqlite3* db);
/// The primary code of the last failure on the handle.
Result GetErrcode(sqlite3* db);

/// Throws "sql error", with the library's reason as the inner error. Null for a query without a statement.
sqlite3_stmt* Prepare2(sqlite3* db, const String& query);
Result Step(sqlite3_stmt* stmt);
Result Finalize(sqlite3_stmt* stmt);

int ColumnCount(sqlite3_stmt* stmt);
std::optional<String> ColumnName16(sqlite3_stmt* stmt, int index);
ColType ColumnType(sqlite3_stmt* stmt, int index);
int ColumnInt(sqlite3_stmt* stmt, int index);
int64_t ColumnInt64(sqlite3_stmt* stmt, int index);
double ColumnDouble(sqlite3_stmt* stmt, int index);
std::optional<String> ColumnString(sqlite3_stmt* stmt, int index);
/// The same text without a copy, valid until the statement steps, resets or reads the column as another type.
std::optional<StringView> ColumnStringView(sqlite3_stmt* stmt, int index);
/// The same again as the database holds it, in UTF-8, with what follows a NUL byte, if any.
std::optional<std::string_view> ColumnUtf8View(sqlite3_stmt* stmt, int index);
Bytes ColumnByteArray(sqlite3_stmt* stmt, int index);

} // namespace SQLite3
} // namespace Zeph::Sqlite
