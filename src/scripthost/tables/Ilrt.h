#pragma once

#include "base/Any.h"
#include "base/Bytes.h"
#include "base/List.h"

namespace Zeph::Sqlite {
class SQLiteConnection;
}

/// Turns the rows of a query or of a table blob into objects of script code. `rows` is the script's own list or
/// dictionary, whose type says what a row is; managed/Data/Ilrt.cs makes it. In an interpreter domain R_ILRSort
/// replaces some of these. Main thread.
///
/// A query that does not compile throws. Any later failure of a query reader ends it quietly with the rows so far.
namespace Zeph::Ilrt {

/// A column fills the field of its name or, parsed from its text, the field of its name and "_int".
void TableAsList(const Any& rows, Sqlite::SQLiteConnection& connection, const String& query);

/// Columns fill, by position, the fields that the row class lists in its static `_list_item_name`; those whose entry in
/// `_list_item_value` is "string_int" are parsed from their text.
void TableAsList2(const Any& rows, Sqlite::SQLiteConnection& connection, const String& query);

/// Fills public fields only. False, without a query, when `fn` is no public field of the key's type.
bool TableAsDictionary(
    const Any& rows, Sqlite::SQLiteConnection& connection, const String& tableName, const String& fn);

/// Both throw for damaged data, and for a row that takes no bytes.
void BytesAsList(const Any& rows, Bytes buf);
List<Any> SimpleDecodeBuf(Bytes buf);

} // namespace Zeph::Ilrt
