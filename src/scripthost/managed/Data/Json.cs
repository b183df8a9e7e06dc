using System.Collections;
using System.Collections.Generic;
using System.IO;

namespace Zeph.Data
{
    /// <summary>
    /// Between JSON and objects, by their public fields and automatic properties. Reading skips members that the type
    /// lacks, and throws a FormatException that says where a value does not fit.
    /// </summary>
    public static partial class Json
    {
        public static T Read<T>(string text) => (T)Read(typeof(T), text);

        /// <summary>Reads the reader's next value.</summary>
        public static T Read<T>(JsonReader reader) => (T)Read(typeof(T), reader);

        /// <summary>Reads the first value of the text.</summary>
        public static T Read<T>(TextReader reader) => (T)Read(typeof(T), reader);

        public static T Read<T>(JsonValue value) => (T)Read(typeof(T), value);
    }

    /// <summary>A node of a parsed text. It never changes: write JSON from objects and collections.</summary>
    public partial class JsonValue : IEnumerable<JsonValue>
    {
        public static explicit operator bool(JsonValue value) => Json.Read<bool>(value);
        public static explicit operator int(JsonValue value) => Json.Read<int>(value);
        public static explicit operator long(JsonValue value) => Json.Read<long>(value);
        public static explicit operator float(JsonValue value) => Json.Read<float>(value);
        public static explicit operator double(JsonValue value) => Json.Read<double>(value);
        public static explicit operator string(JsonValue value) => Json.Read<string>(value);

        /// <summary>The items of an array.</summary>
        public IEnumerator<JsonValue> GetEnumerator()
        {
            for (int i = 0, count = Count; i < count; ++i)
                yield return this[i];
        }

        IEnumerator IEnumerable.GetEnumerator() => GetEnumerator();
    }
}
