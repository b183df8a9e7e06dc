using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using Zeph.Engine;
using Zeph.Sqlite;

public static class Tables
{
    public enum Arm { Foot, Horse }

    public class Row
    {
        public static List<string> _list_item_name = new List<string> { "name", "absent", "level_int" };
        public static List<string> _list_item_value = new List<string> { "string", "int", "string_int" };

        public int id;
        public long big;
        public float speed;
        public string name;
        public int level_int;
        public bool elite;
        public byte tier;
        public Arm arm;
        public string origin = "constructed";
        int hidden;

        public override string ToString() => $"{id}:{name}:{level_int}:{hidden}";
    }

    public class PlainRow
    {
        public int id;
    }

    public class DerivedRow : Row
    {
    }

    public struct Cell
    {
        public int id;
    }

    // The two modes are meant to differ.
    static T Either<T>(T interpreted, T compiled) => TestHost.IsInterpreted ? interpreted : compiled;

    static SQLiteConnection Open()
    {
        var connection = new SQLiteConnection("key", Application.WritablePath + "/cfg",
            SQLiteOpenFlags.ReadWrite | SQLiteOpenFlags.Create, false);
        connection.CommandText = "CREATE TABLE t AS SELECT 1 id, 5000000000 big, 1.5 speed, '赵' name, '12' level, " +
            "1 elite, 258 tier, 1 arm, 7 hidden, 9 Name_ UNION ALL SELECT 2, 0, 0, NULL, 'x', 0, 0, 0, 0, 0 " +
            "UNION ALL SELECT NULL, 0, 0, 'c', '3', 0, 0, 0, 0, 0";
        connection.Prepare();
        connection.Step();
        connection.FinalizeStmt();
        return connection;
    }

    [Test]
    public static void AQueryFillsFieldsByNameAndEndsQuietlyAtAFaultyRow()
    {
        SQLiteConnection connection = Open();
        List<Row> rows = Ilrt.TableAsList<Row>(connection, "SELECT * FROM t");
        Assert.Items("1:赵:12:7,2::0:0", rows);
        Row first = rows[0];
        Assert.Equal((5000000000, 1.5f, (string)null), (first.big, first.speed, rows[1].name));
        Assert.Equal(Either<(bool, byte, Arm, string)>((false, 0, Arm.Foot, null), (true, 2, Arm.Horse, "constructed")),
            (first.elite, first.tier, first.arm, first.origin));

        Assert.Items("1,2,0", Ilrt.TableAsList<Cell>(connection, "SELECT id FROM t").Select(cell => cell.id));
        Assert.Items("0:7:12:0,0:0:0:0", Ilrt.TableAsList2<Row>(connection, "SELECT hidden, id, level FROM t"));
        Assert.Items("", Ilrt.TableAsList2<Cell>(connection, "SELECT id FROM t"));
        Assert.Throws<Exception>(() => Ilrt.TableAsList<Row>(connection, "SELECT * FROM nowhere"), "sql error");
    }

    public class Picture
    {
        public int id;
        public byte[] data;
    }

    [Test]
    public static void ABlobColumnFillsAByteArrayWhole()
    {
        SQLiteConnection connection = Open();
        List<Picture> rows = Ilrt.TableAsList<Picture>(connection, "SELECT 1 id, x'00ff0041' data UNION ALL SELECT 2, NULL");
        Assert.Items("00-FF-00-41,", rows.Select(row => row.data == null ? "" : BitConverter.ToString(row.data)));
        var keyed = Ilrt.TableAsDictionary<int, Picture>(connection, "SELECT 3 id, x'' data", "id");
        Assert.Items("3", keyed.Keys);
        Assert.Equal("0", keyed[3].data == null ? "null" : keyed[3].data.Length.ToString());
    }

    public class Named
    {
        public string name;
    }

    [Test]
    public static void TextsReadTheSameWhetherPlainOrNot()
    {
        SQLiteConnection connection = Open();
        connection.CommandText = "CREATE TABLE n AS SELECT 'plain' name UNION ALL SELECT '' UNION ALL " +
            "SELECT 'a' || char(0) || 'b' UNION ALL SELECT 'é' || char(0) || 'b' UNION ALL SELECT 'ab赵' UNION ALL SELECT 12";
        connection.Prepare();
        connection.Step();
        connection.FinalizeStmt();
        Assert.Items("[plain],[],[a],[é],[ab赵],[12]",
            Ilrt.TableAsList<Named>(connection, "SELECT name FROM n").Select(row => "[" + row.name + "]"));
    }

    [Test]
    public static void ADictionaryIsKeyedByAField()
    {
        SQLiteConnection connection = Open();
        const string all = "SELECT * FROM t";
        Assert.Items(Either("[1, 1:赵:0:7],[2, 2::0:0],[0, 0:c:0:0]", "[1, 1:赵:0:0],[2, 2::0:0]"),
            Ilrt.TableAsDictionary<int, Row>(connection, all, "id"));
        Assert.Items("赵,c", Ilrt.TableAsDictionary<string, Row>(connection, all, "name").Keys);
        Assert.Items("[4, 4:赵:0:0]", Ilrt.TableAsDictionary<int, Row>(connection, "SELECT 4 id, name FROM t", "id"));
        Assert.Items("", Ilrt.TableAsDictionary<int, Row>(connection, "SELECT name FROM t", "id"));
        Assert.Equal(Either<int?>(0, null), Ilrt.TableAsDictionary<int, Row>(connection, all, "big")?.Count);
    }

    [Test]
    public static void TheSampleShowsATableOfItsEncryptedDatabase()
    {
        string database = Application.ReadOnlyPath + "/cfg";
        File.Copy(TestHost.BuildDir + "/tests/scripts/cfg", database);
        Assert.False(File.ReadAllText(database).Contains("骑士"));

        Transform stage = Toolkit.Stage().Transform;
        HeroTable.Open(stage);
        Assert.Items("骑士,30,2.25,工程师,21,0.75,弓箭手,12,1.50,斥候,12,3.00",
            stage.GetComponentsInChildren<Text>().Skip(3).Select(text => text.Value));
    }

    // Numbers are 32-bit words, and texts have their length before them.
    static byte[] Blob(params object[] values) => values.SelectMany(Encode).ToArray();

    static IEnumerable<byte> Encode(object value)
    {
        if (value is int)
            return BitConverter.GetBytes((int)value).Reverse();
        byte[] text = Encoding.UTF8.GetBytes((string)value);
        return Encode(text.Length).Concat(text);
    }

    [Test]
    public static void ABlobIsReadByTypeWordsOrByFieldTypes()
    {
        byte[] blob = Blob("id,int,name,string,speed,float,big,long,x", 7, "hi", 0x3fc00000, 1, 2);
        Row row = Ilrt.BytesAsList<Row>(blob).Single();
        Assert.Equal((7, "hi", 1.5f, (1L << 32) + 2), (row.id, row.name, row.speed, row.big));
        Assert.Items("7,hi,1.5,4294967298", Ilrt.SimpleDecodeBuf(blob));
        Assert.Items("3,,4,", Ilrt.SimpleDecodeBuf(Blob("id,int,name,String", 3, 4)));
        Assert.Items("", Ilrt.BytesAsList<Row>(Blob("id,int")));
        Assert.Items(Either("", "3::0:0"), Ilrt.BytesAsList<Row>(Blob("absent,int,id,int", 2, 3)));

        byte[] wide = Blob("id,long", 1, 2);
        if (TestHost.IsInterpreted)
            Assert.Items("1::0:0,2::0:0", Ilrt.BytesAsList<Row>(wide));
        else
            Assert.Throws<ArgumentException>(() => Ilrt.BytesAsList<Row>(wide));
    }

    [Test]
    public static void ADamagedBlobGivesAnErrorOrTheRowsSoFar()
    {
        foreach (byte[] headless in new[] { Blob(), Blob(-1), Blob(int.MaxValue, 0) })
            Assert.Throws<EndOfStreamException>(() => Ilrt.BytesAsList<Row>(headless));
        Assert.Equal("Error decode", Assert.Throws<Exception>(() => Ilrt.SimpleDecodeBuf(Blob("", 1))).Message);

        const string header = "id,int,name,string";
        foreach (byte[] cut in new[] { Blob(header, 1, "a", 2), Blob(header, 1, "a", 2, -5), Blob(header, 1, "a", 2, 5, 0) })
        {
            if (TestHost.IsInterpreted)
                Assert.Items("1:a:0:0,2::0:0", Ilrt.BytesAsList<Row>(cut));
            else
                Assert.Throws<EndOfStreamException>(() => Ilrt.BytesAsList<Row>(cut));
        }
        if (TestHost.IsInterpreted)
            Assert.Equal(1, Ilrt.BytesAsList<Row>(Blob("", 1)).Count);
        else
            Assert.Throws<Exception>(() => Ilrt.BytesAsList<Row>(Blob("", 1)), "Error decodeRow");
    }

    [Test]
    public static void EveryRowIsConstructedAlike()
    {
        SQLiteConnection connection = Open();
        const string query = "SELECT id FROM t";
        Func<Row, bool> isConstructed = row => row.origin != null;
        Assert.Equal(Either(0, 3), Ilrt.TableAsList<Row>(connection, query).Count(isConstructed));
        Assert.Equal(Either(0, 3), Ilrt.TableAsList<DerivedRow>(connection, query).Count(isConstructed));
        Assert.Items("1,2,0", Ilrt.TableAsList<PlainRow>(connection, query).Select(row => row.id));
    }

    [Test]
    public static void AFieldSortOrdersByEveryByteAndKeepsTiesInPlace()
    {
        if (!TestHost.IsInterpreted)
            return;
        var random = new System.Random(1);
        List<Row> rows = Enumerable.Range(0, 2000)
            .Select(i => new Row { id = random.Next() & 0x01010101, level_int = random.Next(-2, 2) }).ToList();
        List<Row> expected = rows.OrderByDescending(row => row.level_int).ThenBy(row => row.id).ToList();
        Ilrt.Sort(rows, null, new[] { "level_int", "id" }, new[] { true, false });
        Assert.Equal(true, expected.SequenceEqual(rows));
    }

    [Test]
    public static void TheInterpreterSortsByFieldsAndTheCompilerByTheComparison()
    {
        int[] ids = { 3, int.MinValue, 1, int.MaxValue };
        List<Row> rows = ids.Select((id, i) => new Row { id = id, level_int = i / 2, name = "abcd".Substring(i, 1) }).ToList();
        Comparison<Row> byName = (a, b) => string.CompareOrdinal(a.name, b.name);
        Func<string> order = () => string.Concat(rows.Select(row => row.name));

        Ilrt.Sort(rows, byName, "id", false);
        Assert.Equal(Either("bcad", "abcd"), order());
        Ilrt.Sort(rows, byName, "id", true);
        Assert.Equal(Either("dacb", "abcd"), order());
        Ilrt.Sort(rows, byName, new[] { "level_int", "id" }, new[] { true, false });
        Assert.Equal(Either("cdba", "abcd"), order());
        var numbers = new List<int> { 1, 2 };
        Ilrt.Sort(numbers, (a, b) => b - a, "any", false);
        Assert.Items("2,1", numbers);
        if (!TestHost.IsInterpreted)
            return;

        Ilrt.Sort(rows.GetRange(0, 1), null, "lv", false);
        Ilrt.Sort<Row>(null, null, "lv", false);
        Assert.Throws<Exception>(() => Ilrt.Sort(rows, null, "lv", false), "找不到成员lv");
        Assert.Throws<Exception>(() => Ilrt.Sort(new List<Row>(), null, new string[0], new bool[0]), "Sort参数不对");
        Assert.Throws<InvalidCastException>(() => Ilrt.Sort(rows, null, "name", false));
        rows.Add(null);
        Assert.Throws<NullReferenceException>(() => Ilrt.Sort(rows, null, "id", false));
    }
}
