using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using Zeph.Engine;
using Zeph.Sqlite;

// What ScriptBench.cpp measures.
public class Workload
{
    const int Calls = 10000;

    public class Row
    {
        public int id;
        public int level;
        public float speed;
        public string name;
    }

    readonly Transform _transform = new SceneObject().Transform;
    readonly ILRDictionary<int, Vector3> _dictionary = new ILRDictionary<int, Vector3> { { 1, Vector3.One } };
    SQLiteConnection _connection;
    List<Row> _rows;
    List<Row> _sorted;

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void Bare(int value);

    public void Update()
    {
    }

    public void BareCalls()
    {
        for (int i = 0; i < Calls; ++i)
            Bare(i);
    }

    public void ScalarCalls()
    {
        for (int i = 0; i < Calls; ++i)
            Application.TargetFrameRate = i;
    }

    public void VectorCalls()
    {
        Vector3 scale = Vector3.One;
        for (int i = 0; i < Calls; ++i)
            _transform.LocalScale = scale;
    }

    public void Walk()
    {
        foreach (var pair in _dictionary)
            Bare(pair.Key);
    }

    public long AllocatedBytes() => GC.GetAllocatedBytesForCurrentThread();

    public void Connect(SQLiteConnection connection) => _connection = connection;
    public void TableAsList() => _rows = Ilrt.TableAsList<Row>(_connection, "SELECT * FROM t");
    public void Unsort() => _sorted = new List<Row>(_rows);
    public void Sort() => Ilrt.Sort(_sorted, (a, b) => a.level.CompareTo(b.level), "level", false);
}
