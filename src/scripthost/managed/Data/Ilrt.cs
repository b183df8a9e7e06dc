using System;
using System.Collections.Generic;
using Zeph.Sqlite;

/// <summary>
/// Reads a game's own row classes from the database and from table blobs. A query that does not compile throws; any
/// later failure of a query ends it quietly with the rows so far. In the interpreter, rows of a script's class are not
/// constructed, and only their int, long, float, string and byte array fields are filled.
/// </summary>
public static partial class Ilrt
{
    /// <summary>A column fills the field of its name or, parsed from its text, the field of its name and "_int".</summary>
    public static List<T> TableAsList<T>(SQLiteConnection connection, string query)
    {
        var rows = new List<T>();
        TableAsList(rows, connection, query);
        return rows;
    }

    /// <summary>Columns fill, by position, the fields that T lists in its static <c>_list_item_name</c>.</summary>
    public static List<T> TableAsList2<T>(SQLiteConnection connection, string query)
    {
        var rows = new List<T>();
        TableAsList2(rows, connection, query);
        return rows;
    }

    /// <summary>The rows of the query <paramref name="tableName"/> by their field <paramref name="fn"/>.</summary>
    public static Dictionary<TK, TV> TableAsDictionary<TK, TV>(SQLiteConnection connection, string tableName, string fn)
    {
        var rows = new Dictionary<TK, TV>();
        return TableAsDictionary(rows, connection, tableName, fn) ? rows : null;
    }

    public static List<T> BytesAsList<T>(byte[] buf)
    {
        var rows = new List<T>();
        BytesAsList(rows, buf);
        return rows;
    }

    /// <summary>
    /// Give the same order twice: the interpreter sorts a script's objects by their int field <paramref name="f"/>,
    /// descending if <paramref name="b"/>; everything else is sorted by <paramref name="c"/>.
    /// </summary>
    public static void Sort<T>(List<T> l, Comparison<T> c, string f, bool b)
    {
        if (!SortByFields(l, f, b))
            l.Sort(c);
    }

    public static void Sort<T>(List<T> l, Comparison<T> c, string[] f, bool[] b)
    {
        if (!SortByFields(l, f, b))
            l.Sort(c);
    }
}
