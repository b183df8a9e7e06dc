#pragma once

#include "base/Any.h"
#include "scripthost/marshal/ManagedList.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/ManagedField.h"

#include <functional>

struct MonoVTable;

namespace Zeph {

namespace Sqlite {
class SQLiteConnection;
}

/// Reads one column of the current row into a row object.
using ColumnReader = std::function<void(MonoObject* row)>;

/// The list or dictionary of script code that a table is read into, and the class of its rows. It keeps the thread
/// inside that domain, and lives on the stack.
class ScriptRows {
public:
    /// With `runsConstructor`, rows are made by their public constructor; without, all their fields start at zero.
    ScriptRows(const Any& collection, bool runsConstructor);

    MonoClass* RowClass() const { return _rowClass; }
    /// Null for a list.
    MonoClass* KeyClass() const { return _keyClass; }
    /// Whether the rows are of a class, not a struct, that a script declares.
    bool AreScriptObjects() const;
    Interop::Domain& GetDomain() const { return _domain; }

    std::optional<Interop::ManagedField> FindField(StringArg name) const;

    MonoObject* NewRow();
    /// Makes a row, fills it and appends it to the list, even if filling it throws.
    void AppendRow(const std::vector<ColumnReader>& columns);
    /// Throws an argument error for a key that the dictionary has already.
    void AddEntry(MonoObject* key, MonoObject* row) const;

    /// Stores as reflection does: a number may widen, null is the zero of any type, and the rest must fit. With
    /// `converts`, a number may also narrow.
    void Store(const Interop::ManagedField& field, MonoObject* row, const Any& value, bool converts = false) const;

    /// Parses the column's text as a decimal integer.
    ColumnReader DecimalReader(
        const Interop::ManagedField& field, Sqlite::SQLiteConnection& connection, int column) const;

    static bool IsByteArray(const Interop::ManagedField& field);
    /// Gives a byte array the column's blob whole; NULL leaves it null.
    static ColumnReader BlobReader(
        const Interop::ManagedField& field, Sqlite::SQLiteConnection& connection, int column);

private:
    /// Also checks the class, and finds out what the later rows need.
    MonoObject* NewFirstRow();
    void Append(MonoObject* row) const;

    Interop::Domain& _domain;
    Interop::Scope _scope;
    MonoObject* _collection;
    Interop::ManagedList _list;
    MonoClass* _rowClass = nullptr;
    MonoClass* _keyClass = nullptr;
    bool _runsConstructor;
    /// Null until the first row is made.
    MonoVTable* _rowTable = nullptr;
    /// Null when rows need none.
    MonoMethod* _constructor = nullptr;
};

/// Prepares `query`, which may throw, runs `read` and finalises the statement. A failure inside `read` is not
/// reported: callers get the rows read so far.
void RunQuery(Sqlite::SQLiteConnection& connection, const String& query, const std::function<void()>& read);

/// Moves to the next row; false at the end and on an error.
bool StepRow(Sqlite::SQLiteConnection& connection);

} // namespace Zeph
