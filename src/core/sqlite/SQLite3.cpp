/*
 * Wraps the SQLite C library, turning texts into UTF-8 on the way in and result codes, texts and
 * blobs into the project's types on the way out. A handle from Open goes through Key to Prepare2,
 * and the statement it gives goes through Step and the column readers to Finalize, before Close.
 * Prepare2 throws on failure, while Open, Key, Step and Close hand back the library's code.
 */
#include "core/sqlite/SQLite3.h"

#include "base/Error.h"

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

namespace Zeph::Sqlite::SQLite3 {
namespace {

// Null becomes nullopt; any other text is read up to its first NUL.
std::optional<String> ToText(const void* utf16)
{
    return utf16 ? std::optional<String>(static_cast<const char16_t*>(utf16)) : std::nullopt;
}

} // namespace

String NameOf(Result result)
{
    // Indexed by the code itself, so the order must follow Result from OK = 0 to Warning = 28.
    static constexpr const char* Names[] = {"OK", "Error", "Internal", "Perm", "Abort", "Busy", "Locked", "NoMem",
        "ReadOnly", "Interrupt", "IOError", "Corrupt", "NotFound", "Full", "CannotOpen", "LockErr", "Empty",
        "SchemaChngd", "TooBig", "Constraint", "Mismatch", "Misuse", "NotImplementedLFS", "AccessDenied", "Format",
        "Range", "NonDBFile", "Notice", "Warning"};
    // These are 100 and 101, far past the end of the table.
    if (result == Result::Row || result == Result::Done)
        return result == Result::Row ? "Row" : "Done";
    // The cast makes a negative code huge, so it fails the bound too and gives an empty name.
    return static_cast<size_t>(result) < std::size(Names) ? Names[static_cast<size_t>(result)] : "";
}

Result Open(const String& filename, sqlite3*& db, SQLiteOpenFlags flags)
{
    return Result{sqlite3_open_v2(filename.ToUtf8().c_str(), &db, static_cast<int>(flags), nullptr)};
}

Result Close(sqlite3* db)
{
    // While a statement is still unfinalised, the library answers Busy and leaves the database
    // open.
    return Result{sqlite3_close(db)};
}

Result BusyTimeout(sqlite3* db, int milliseconds)
{
    return Result{sqlite3_busy_timeout(db, milliseconds)};
}

Result Key(sqlite3* db, const String& key)
{
    // Kept in a local because the call needs both its bytes and its length, which counts UTF-8
    // bytes and not characters.
    const std::string utf8 = key.ToUtf8();
    return Result{sqlite3_key(db, utf8.data(), static_cast<int>(utf8.size()))};
}

String GetErrmsg(sqlite3* db)
{
    return ToText(sqlite3_errmsg16(db)).value_or(String());
}

Result GetErrcode(sqlite3* db)
{
    // The low byte is the primary code: an extended 266 (10 + 256) becomes 10, IOError.
    return Result{sqlite3_errcode(db) & 0xff};
}

sqlite3_stmt* Prepare2(sqlite3* db, const String& query)
{
    const std::string utf8 = query.ToUtf8();
    sqlite3_stmt* stmt = nullptr;
    // The last argument, left null, would tell where the first statement ends; text after that
    // statement is not compiled.
    if (sqlite3_prepare_v2(db, utf8.data(), static_cast<int>(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        throw Error("sql error", Error(GetErrmsg(db)));
    return stmt;
}

Result Step(sqlite3_stmt* stmt)
{
    return Result{sqlite3_step(stmt)};
}

Result Finalize(sqlite3_stmt* stmt)
{
    return Result{sqlite3_finalize(stmt)};
}

int ColumnCount(sqlite3_stmt* stmt)
{
    return sqlite3_column_count(stmt);
}

std::optional<String> ColumnName16(sqlite3_stmt* stmt, int index)
{
    return index < 0 ? std::nullopt : ToText(sqlite3_column_name16(stmt, index));
}

ColType ColumnType(sqlite3_stmt* stmt, int index)
{
    return ColType{sqlite3_column_type(stmt, index)};
}

int ColumnInt(sqlite3_stmt* stmt, int index)
{
    return sqlite3_column_int(stmt, index);
}

int64_t ColumnInt64(sqlite3_stmt* stmt, int index)
{
    return sqlite3_column_int64(stmt, index);
}

double ColumnDouble(sqlite3_stmt* stmt, int index)
{
    return sqlite3_column_double(stmt, index);
}

std::optional<String> ColumnString(sqlite3_stmt* stmt, int index)
{
    return ToText(sqlite3_column_text16(stmt, index));
}

std::optional<StringView> ColumnStringView(sqlite3_stmt* stmt, int index)
{
    const auto* utf16 = static_cast<const char16_t*>(sqlite3_column_text16(stmt, index));
    return utf16 ? std::optional<StringView>(utf16) : std::nullopt;
}

std::optional<std::string_view> ColumnUtf8View(sqlite3_stmt* stmt, int index)
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    // The byte count is asked for after the text, because it is the length in the encoding that
    // the column was last converted to.
    return utf8 ? std::optional<std::string_view>(std::in_place, utf8, sqlite3_column_bytes(stmt, index))
                : std::nullopt;
}

Bytes ColumnByteArray(sqlite3_stmt* stmt, int index)
{
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, index));
    // An empty blob also comes as a null pointer, so it and NULL both give no bytes.
    return data ? Bytes(data, data + sqlite3_column_bytes(stmt, index)) : Bytes();
}

} // namespace Zeph::Sqlite::SQLite3
