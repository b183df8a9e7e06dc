/*
 * Fills and sorts collections of script objects by touching their fields directly. Each operation
 * inspects the row class before it touches the query or the blob, so it can still hand the whole
 * call to its namesake in Ilrt; the sorts return false instead. ScriptRows is made with `false`,
 * which leaves out the row constructors. Register ties these functions to the names that they
 * replace.
 */
#include "scripthost/tables/R_ILRSort.h"

#include "core/sqlite/SQLiteConnection.h"
#include "engine/reflect/MakeCallable.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/tables/DirectReader.h"
#include "scripthost/tables/FieldSort.h"
#include "scripthost/tables/Ilrt.h"
#include "scripthost/tables/ScriptRows.h"
#include "scripthost/tables/TableBlob.h"

namespace Zeph::R_ILRSort {
namespace {

using namespace Interop;
using Sqlite::SQLiteConnection;

/// A field of any other type is left alone.
template <class... Source>
void BindByFieldType(std::vector<ColumnReader>& columns, const ManagedField& field, Source&... source)
{
    // An unsupported type yields an empty reader, which must not be pushed, since calling an empty
    // std::function throws.
    if (ColumnReader read = DirectReader(field, source...))
        columns.push_back(std::move(read));
}

/// A database row also fills a byte array, with the column's blob.
void BindByFieldType(
    std::vector<ColumnReader>& columns, const ManagedField& field, SQLiteConnection& connection, int column)
{
    // The template arguments in the last branch are needed: a plain call would prefer this
    // overload, which is no template, and recurse without end.
    if (ScriptRows::IsByteArray(field))
        columns.push_back(ScriptRows::BlobReader(field, connection, column));
    else
        BindByFieldType<SQLiteConnection, int>(columns, field, connection, column);
}

bool Sort_1(const Any& list, const std::vector<String>& fns, const std::vector<bool>& bs)
{
    // A null list skips the class check, which needs an object to inspect, and goes straight to
    // SortByFields.
    if (!list.IsNull() && !ScriptRows(list, false).AreScriptObjects())
        return false;
    SortByFields(list, fns, bs);
    return true;
}

bool Sort_0(const Any& list, const String& fn, bool big2Small)
{
    return Sort_1(list, {fn}, {big2Small});
}

void TableAsList_0(const Any& list, SQLiteConnection& connection, const String& query)
{
    ScriptRows rows(list, false);
    if (!rows.AreScriptObjects())
        return Ilrt::TableAsList(list, connection, query);

    RunQuery(connection, query, [&] {
        std::vector<ColumnReader> columns;
        for (int i = 0; i < connection.GetColumnCont(); ++i) {
            const String name = connection.ColumnName16(i).value_or(String());
            // Parsed text goes only into an int field here; a "_int" field of another type stays
            // zero. Ilrt's form has no such limit.
            if (const auto field = rows.FindField(name))
                BindByFieldType(columns, *field, connection, i);
            else if (const auto parsed = rows.FindField(name + "_int"); parsed && parsed->TypeCode == MONO_TYPE_I4)
                columns.push_back(rows.DecimalReader(*parsed, connection, i));
        }
        while (StepRow(connection))
            rows.AppendRow(columns);
    });
}

void BytesAsList_0(const Any& list, Bytes buf)
{
    ScriptRows rows(list, false);
    if (!rows.AreScriptObjects())
        return Ilrt::BytesAsList(list, std::move(buf));

    TableBlob blob(buf);
    std::vector<ColumnReader> columns;
    for (const TableBlob::Column& column : blob.Columns()) {
        const auto field = rows.FindField(column.Name);
        // The readers are chosen by field, so nothing here would step over this column's bytes.
        // The call ends before the first row and the list is unchanged.
        if (!field)
            return;
        // The field's type, not the column's type word, decides how many bytes are taken. The two
        // must agree: an int field over a "long" column would take four of its eight bytes and
        // shift all that follows.
        BindByFieldType(columns, *field, blob);
    }
    // The blob's header was read before this block, so a damaged header still throws. A row cut
    // short stays in the list with the fields before the cut.
    try {
        blob.ForEachRow([&] { rows.AppendRow(columns); });
    } catch (const Error&) { // As with a query, the rows so far are the result.
    }
}

bool TableAsDictionary_1(const Any& dictionary, SQLiteConnection& connection, const String& query, const String& fn)
{
    ScriptRows rows(dictionary, false);
    if (!rows.AreScriptObjects() || rows.KeyClass() != mono_get_int32_class())
        return Ilrt::TableAsDictionary(dictionary, connection, query, fn);

    RunQuery(connection, query, [&] {
        bool hasKey = false;
        std::vector<ColumnReader> columns;
        for (int i = 0; i < connection.GetColumnCont(); ++i) {
            const auto field = rows.FindField(connection.ColumnName16(i).value_or(String()));
            // The entry is added when the key column's turn comes, even before later columns are
            // filled. That works because the rows are class objects: the dictionary holds a
            // reference, and the remaining readers fill the same object. If one of them fails, the
            // partly filled row stays in the dictionary.
            if (field && field->Name == fn && field->TypeCode == MONO_TYPE_I4) {
                hasKey = true;
                columns.emplace_back([&, i](MonoObject* row) {
                    int key = connection.ReadInt(i);
                    rows.AddEntry(mono_value_box(mono_domain_get(), mono_get_int32_class(), &key), row);
                });
            }
            if (field)
                BindByFieldType(columns, *field, connection, i);
        }
        // Without an int key column no row is read, since nothing would add it to the dictionary.
        while (hasKey && StepRow(connection)) {
            MonoObject* row = rows.NewRow();
            for (const ColumnReader& read : columns)
                read(row);
        }
    });
    return true;
}

} // namespace

void Register(ScriptDomain& app)
{
    using Engine::MakeCallable;
    // Both sorts share one name and differ in their parameters, one field or a list of them, so
    // both must be registered.
    app.Tables().RegisterRedirection("Ilrt.SortByFields", MakeCallable(Sort_0));
    app.Tables().RegisterRedirection("Ilrt.SortByFields", MakeCallable(Sort_1));
    app.Tables().RegisterRedirection("Ilrt.TableAsList", MakeCallable(TableAsList_0));
    app.Tables().RegisterRedirection("Ilrt.BytesAsList", MakeCallable(BytesAsList_0));
    app.Tables().RegisterRedirection("Ilrt.TableAsDictionary", MakeCallable(TableAsDictionary_1));
}

} // namespace Zeph::R_ILRSort
