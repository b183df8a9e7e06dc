/*
 * Fills a script's list or dictionary from SQLite rows or from a table blob. The readers into a
 * collection first bind each usable column to a field as a ColumnReader and then run those readers
 * for every row, so names are looked up once per call. The readers refer to the connection or
 * blob, and many also to the ScriptRows on the stack, so they must not outlive the call that made
 * them. SimpleDecodeBuf needs no row class and returns bare values.
 */
#include "scripthost/tables/Ilrt.h"

#include "core/sqlite/SQLiteConnection.h"
#include "engine/reflect/Boxing.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/tables/DirectReader.h"
#include "scripthost/tables/TableBlob.h"

namespace Zeph::Ilrt {
namespace {

using namespace Interop;
using Sqlite::SQLiteConnection;

/// Converts the column to the field's type. A byte array takes the blob; enumerations, and other classes than texts,
/// read as integers.
ColumnReader TypedReader(const ScriptRows& rows, const ManagedField& field, SQLiteConnection& connection, int column)
{
    // An empty std::function tests false, so a field that DirectReader declines goes on to the
    // slower routes below.
    if (ColumnReader direct = DirectReader(field, connection, column))
        return direct;
    if (ScriptRows::IsByteArray(field))
        return ScriptRows::BlobReader(field, connection, column);
    // An enumeration is a value type too, so it is ruled out here and read as "Int32", while a
    // double field would give "Double". The flag also becomes Store's `converts`, so numbers may
    // narrow only for these scalar fields.
    const bool isScalar = mono_class_is_valuetype(field.Type) && !mono_class_is_enum(field.Type);
    const String typeName = isScalar ? mono_class_get_name(field.Type) : "Int32";
    // The field is copied, since the caller's variable ends with its loop pass.
    return [=, &rows, &connection](
               MonoObject* row) { rows.Store(field, row, connection.ReadCol(column, typeName), isScalar); };
}

List<String> StaticTexts(const ScriptRows& rows, StringView name)
{
    MonoObject* list = rows.GetDomain().CallHelper("StaticField", {TypeObjectOf(rows.RowClass()), NewString(name)});
    return Engine::Unbox<List<String>>(ToAny(rows.GetDomain(), list));
}

} // namespace

void TableAsList(const Any& list, SQLiteConnection& connection, const String& query)
{
    // Rows run their constructor, so a field that no column fills keeps the value given there.
    ScriptRows rows(list, true);
    RunQuery(connection, query, [&] {
        std::vector<ColumnReader> columns;
        for (int i = 0; i < connection.GetColumnCont(); ++i) {
            const String name = connection.ColumnName16(i).value_or(String());
            // The exact name wins: a column "hp" looks for "hp_int" only if there is no field
            // "hp". A column that matches neither gets no reader and is skipped.
            if (const auto field = rows.FindField(name))
                columns.push_back(TypedReader(rows, *field, connection, i));
            else if (const auto parsed = rows.FindField(name + "_int"))
                columns.push_back(rows.DecimalReader(*parsed, connection, i));
        }
        while (StepRow(connection))
            rows.AppendRow(columns);
    });
}

void TableAsList2(const Any& list, SQLiteConnection& connection, const String& query)
{
    ScriptRows rows(list, true);
    RunQuery(connection, query, [&] {
        // Read inside RunQuery, so an Error from here leaves the list without new rows instead of
        // reaching the caller.
        const std::vector<String> names = StaticTexts(rows, u"_list_item_name").ToVector();
        const std::vector<String> tags = StaticTexts(rows, u"_list_item_value").ToVector();
        std::vector<ColumnReader> columns;
        for (size_t i = 0; i < names.size(); ++i) {
            // A name without a field still uses up its position: if names[1] has none, names[2]
            // still reads column 2.
            const auto field = rows.FindField(names[i]);
            const auto column = static_cast<int>(i);
            // The throw waits until a row is read. With three names and two tags, the first row is
            // appended with its first two columns filled, and then the query ends.
            if (field && i >= tags.size())
                columns.emplace_back([](MonoObject*) { throw IndexError("A column has no tag."); });
            else if (field && tags[i] == "string_int")
                columns.push_back(rows.DecimalReader(*field, connection, column));
            else if (field)
                columns.push_back(TypedReader(rows, *field, connection, column));
        }
        while (StepRow(connection))
            rows.AppendRow(columns);
    });
}

bool TableAsDictionary(const Any& dictionary, SQLiteConnection& connection, const String& tableName, const String& fn)
{
    ScriptRows rows(dictionary, true);
    const auto key = rows.FindField(fn);
    // The classes must be identical, so a short field does not fit an int key. A list has no key
    // class and gives false.
    if (!key || !key->IsPublic || key->Type != rows.KeyClass())
        return false;

    RunQuery(connection, tableName, [&] {
        int keyColumn = -1;
        std::vector<ColumnReader> columns;
        for (int i = 0; i < connection.GetColumnCont(); ++i) {
            const String name = connection.ColumnName16(i).value_or(String());
            // If several columns bear the name, the last one decides.
            keyColumn = name == fn ? i : keyColumn;
            if (const auto field = rows.FindField(name); field && field->IsPublic)
                columns.push_back(TypedReader(rows, *field, connection, i));
        }
        // Without the key column no row is read, yet the result is true.
        while (keyColumn >= 0 && StepRow(connection)) {
            // Asked before the readers run, since SQLite leaves a column's type undefined once its
            // value has been converted. A row with a NULL key is read but not added.
            const bool hasKey = connection.ColumnType(keyColumn) != Sqlite::SQLite3::ColType::Null;
            MonoObject* row = rows.NewRow();
            for (const ColumnReader& read : columns)
                read(row);
            if (hasKey)
                rows.AddEntry(mono_field_get_value_object(mono_domain_get(), key->Field, row), row);
        }
    });
    return true;
}

void BytesAsList(const Any& list, Bytes buf)
{
    ScriptRows rows(list, true);
    TableBlob blob(buf);
    std::vector<ColumnReader> columns;
    for (const TableBlob::Column& column : blob.Columns()) {
        // A column without a field is still read, since its bytes must be passed to reach the next
        // column.
        columns.emplace_back([&, field = rows.FindField(column.Name)](MonoObject* row) {
            const Any value = blob.ReadValue(column);
            if (field)
                rows.Store(*field, row, value);
        });
    }
    // The row that took no bytes is already in the list when this throws.
    if (!blob.ForEachRow([&] { rows.AppendRow(columns); }))
        throw Error(String("Error decode") + mono_class_get_name(rows.RowClass()));
}

List<Any> SimpleDecodeBuf(Bytes buf)
{
    TableBlob blob(buf);
    List<Any> values;
    const auto readRow = [&] {
        // The values are laid flat, row after row: columns id and name with two rows give id,
        // name, id, name. An unknown type adds a null.
        for (const TableBlob::Column& column : blob.Columns())
            values.Add(blob.ReadValue(column));
    };
    if (!blob.ForEachRow(readRow))
        throw Error("Error decode");
    return values;
}

} // namespace Zeph::Ilrt
