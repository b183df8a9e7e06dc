// The classes that json_object_fuzzer reads JSON into: what a game keeps of a server's answer.
using System;
using System.Collections.Generic;
using Zeph.Data;
using Zeph.Engine;

public static class JsonFuzz
{
    public enum Rank : byte { Private, Captain }
    public enum Big : long { Low = long.MinValue, High = long.MaxValue }

    public struct Cell
    {
        public short X;
        public ushort Y;
        public Vector2? At;
    }

    public class Unit
    {
        public long Id;
        public ulong Mask;
    }

    public class Hero : Unit
    {
        public string Name = "nobody";
        public Rank Rank;
        public Big Size;
        public float Speed { get; set; }
        public double Weight;
        public int? Age;
        public bool Alive;
        public sbyte Tiny;
        public uint Count;
        public Cell Home;
        public Cell? Away;
        public Vector2 At;
        public List<Hero> Squad;
        public ILRDictionary<int, Rank[]> Posts;
        public Dictionary<long, List<string>> Notes;
        public Dictionary<string, object> Extra;
        public int[][] Grid;
        public object Any;
        public JsonValue Raw;
    }

    static readonly Type[] Types = {
        typeof(Hero), typeof(List<Hero>), typeof(Cell), typeof(Dictionary<Rank, Hero>), typeof(object),
        typeof(int?[]), typeof(string), typeof(Dictionary<byte, double>)
    };

    /// The first character picks the class; the rest is read as a sequence of values, which a bad one ends.
    public static void Read(string text)
    {
        if (text.Length == 0)
            return;
        Type type = Types[text[0] % Types.Length];
        var reader = new JsonReader(text.Substring(1));
        try {
            while (!reader.IsAtEnd) {
                JsonValue value = reader.Read();
                object read = ReadAs(type, value);
                if (read != null && !(read is string))
                    Json.Write(read);
            }
        } catch (FormatException) {
            // Refused with a reason, which is the right answer to a damaged text.
        }
    }

    static object ReadAs(Type type, JsonValue value)
    {
        if (type == typeof(Hero)) return Json.Read<Hero>(value);
        if (type == typeof(List<Hero>)) return Json.Read<List<Hero>>(value);
        if (type == typeof(Cell)) return Json.Read<Cell>(value);
        if (type == typeof(Dictionary<Rank, Hero>)) return Json.Read<Dictionary<Rank, Hero>>(value);
        if (type == typeof(int?[])) return Json.Read<int?[]>(value);
        if (type == typeof(string)) return Json.Read<string>(value.ToJson());
        if (type == typeof(Dictionary<byte, double>)) return Json.Read<Dictionary<byte, double>>(value);
        return Json.Read<object>(value);
    }
}
