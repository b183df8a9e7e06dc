/*
 * Opens and keys a database, then holds one statement at a time for the caller to step and read.
 * The constructor opens, sets the busy timeout and keys, in that order, and throws when opening or
 * keying fails. Prepare replaces the statement, the column readers reach it through Statement,
 * which throws when there is none, and Close ends both statement and database. Results that mean a
 * damaged file are passed to ReportDamage before the caller learns of them.
 */
#include "core/sqlite/SQLiteConnection.h"

#include "base/Directory.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/host/Log.h"
#include "engine/reflect/Boxing.h"
#include "resources/paths/FileStrategy.h"

namespace Zeph::Sqlite {

namespace Log = Engine::Log;
using SQLite3::Result;

namespace {

// Picks the most telling message: the empty key first, then the library's reason, then the name of
// the result code.
String KeyFailure(const String& path, const String& key, Result keyed, sqlite3* db)
{
    // The library refuses an empty key before it looks at the file, and its message stays "not an error".
    if (key.IsEmpty())
        return Format(
            "Could not key database file: {0} (the key is empty; give the key that it was written with)", path);
    const String reason = SQLite3::GetErrmsg(db);
    // "not an error" is the library's text for success, so it explains nothing here and the code's
    // name is used.
    return reason.IsEmpty() || reason == "not an error"
        ? Format("Could not key database file: {0} ({1})", path, NameOf(keyed))
        : reason;
}

} // namespace

SQLiteConnection::SQLiteConnection(
    const String& key, String databasePath, SQLiteOpenFlags openFlags, bool storeDateTimeAsTicks)
    : _databasePath(std::move(databasePath)), _storeDateTimeAsTicks(storeDateTimeAsTicks)
{
    Log::Info("start SQLite3.Open");
    sqlite3* db = nullptr;
    const Result opened = SQLite3::Open(_databasePath, db, openFlags);
    // Owned before the result is looked at: a failed open can leave a handle too, and when the
    // constructor throws below, this member closes it.
    _handle.reset(db);
    Log::Info(Format("open result = {0}", NameOf(opened)));
    // A file that is there and cannot be opened (no read permission, say) is of no more use than a corrupt one.
    if (IsDamage(opened) ||
        (opened == Result::CannotOpen && (File::Exists(_databasePath) || Directory::Exists(_databasePath))))
        ReportDamage();
    // A file that does not exist and is not created ends here as CannotOpen, with no damage
    // reported.
    if (opened != Result::OK)
        throw Error(Format("Could not open database file: {0} ({1})", _databasePath, NameOf(opened)));
    SetBusyTimeout(TimeSpan::FromMilliseconds(100));

    Log::Info("start SQLite3.Key");
    const Result keyed = SQLite3::Key(db, key);
    Log::Info(Format("key result = {0}", NameOf(keyed)));
    if (keyed != Result::OK)
        throw Error(KeyFailure(_databasePath, key, keyed, db));
}

void SQLiteConnection::SetBusyTimeout(TimeSpan timeout)
{
    // After Close there is no handle, and the call does nothing.
    if (_handle)
        SQLite3::BusyTimeout(Handle(), TruncateToInt(timeout.TotalMilliseconds()));
}

void SQLiteConnection::Prepare()
{
    if (!_handle)
        throw InvalidOperationError("The database is closed.");
    // Dropped before compiling, so a failed Prepare leaves no statement, and Step then gives
    // Misuse instead of running the old query.
    FinalizeStmt();
    try {
        _stmt.reset(SQLite3::Prepare2(Handle(), _commandText));
    } catch (const Error&) {
        // The code belongs to the handle's latest failure, so it is read before anything else is
        // run on that handle.
        if (IsDamage(SQLite3::GetErrcode(Handle())))
            ReportDamage();
        throw;
    }
}

void SQLiteConnection::Close()
{
    // Must come first, as the library refuses to close a database that has a live statement.
    FinalizeStmt();
    // Given up before the result is known, so a second Close finds null whether or not this one
    // succeeded.
    sqlite3* db = _handle.release();
    if (db && SQLite3::Close(db) != Result::OK)
        throw Error(SQLite3::GetErrmsg(db));
}

Any SQLiteConnection::ReadCol(int index, SQLite3::ColType type, StringArg clrType) const
{
    const StringView name = clrType;
    // Checked before the name, so a NULL column gives null even for a type that is not handled
    // below.
    if (type == SQLite3::ColType::Null)
        return nullptr;
    if (name == u"String")
        return ReadString(index);
    if (name == u"Int32")
        return ReadInt(index);
    // Just 1 is true; 0 and 2 both read as false.
    if (name == u"Boolean")
        return ReadInt(index) == 1;
    if (name == u"Double" || name == u"Decimal")
        return SQLite3::ColumnDouble(Statement(), index);
    if (name == u"Single")
        return ReadFloat(index);
    if (name == u"Int64")
        return ReadLong(index);
    // Keeps the low 32 bits: 4294967295 stays as it is, and a stored -1 reads as the same number.
    if (name == u"UInt32")
        return static_cast<uint32_t>(ReadLong(index));
    // Cut to 8 bits and widened again: 300 comes back as 44.
    if (name == u"Byte")
        return int{static_cast<uint8_t>(ReadInt(index))};
    if (name == u"UInt16")
        return int{static_cast<uint16_t>(ReadInt(index))};
    if (name == u"Int16")
        return int{static_cast<int16_t>(ReadInt(index))};
    // Here the top bit is the sign: 200 comes back as -56.
    if (name == u"SByte")
        return int{static_cast<int8_t>(ReadInt(index))};
    if (name == u"Byte[]")
        return Engine::Box(ReadBlob(index));
    throw NotSupportedError(String("Don't know how to read ") + name);
}

void SQLiteConnection::ReportDamage() const
{
    FileStrategy::ReportDamaged(_databasePath);
}

sqlite3_stmt* SQLiteConnection::Statement() const
{
    // The handle tells the two causes apart, since it is still set when just the statement is
    // missing.
    if (!_stmt)
        throw InvalidOperationError(_handle ? "No statement is prepared." : "The database is closed.");
    return _stmt.get();
}

} // namespace Zeph::Sqlite
