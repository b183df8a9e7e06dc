using System;
using Output = Zeph.Protobuf.CodedOutputStream;

namespace Zeph.Protobuf
{
    /// <summary>How the items of one repeated field are read and written.</summary>
    public sealed class FieldCodec<T>
    {
        internal readonly uint Tag;
        internal readonly Func<CodedInputStream, T> Read;
        internal readonly Action<Output, T> Write;
        internal readonly Func<T, int> SizeOf;

        internal FieldCodec(uint tag, Func<CodedInputStream, T> read, Action<Output, T> write, Func<T, int> sizeOf)
        {
            Tag = tag;
            Read = read;
            Write = write;
            SizeOf = sizeOf;
        }

        // Numbers under a tag of the length-delimited wire type lie back to back.
        internal static bool IsPacked(uint tag) => typeof(T).IsValueType && (tag & 7) == 2;
    }

    /// <summary>The codec of each field type. A tag is the field number times 8 plus the wire type.</summary>
    public static class FieldCodec
    {
        public static FieldCodec<bool> ForBool(uint tag) =>
            new FieldCodec<bool>(tag, s => s.ReadBool(), (s, v) => s.WriteBool(v), Output.ComputeBoolSize);

        public static FieldCodec<int> ForInt32(uint tag) =>
            new FieldCodec<int>(tag, s => s.ReadInt32(), (s, v) => s.WriteInt32(v), Output.ComputeInt32Size);

        public static FieldCodec<long> ForInt64(uint tag) =>
            new FieldCodec<long>(tag, s => s.ReadInt64(), (s, v) => s.WriteInt64(v), Output.ComputeInt64Size);

        public static FieldCodec<uint> ForUInt32(uint tag) =>
            new FieldCodec<uint>(tag, s => s.ReadUInt32(), (s, v) => s.WriteUInt32(v), Output.ComputeUInt32Size);

        public static FieldCodec<ulong> ForUInt64(uint tag) =>
            new FieldCodec<ulong>(tag, s => s.ReadUInt64(), (s, v) => s.WriteUInt64(v), Output.ComputeUInt64Size);

        public static FieldCodec<int> ForSInt32(uint tag) =>
            new FieldCodec<int>(tag, s => s.ReadSInt32(), (s, v) => s.WriteSInt32(v), Output.ComputeSInt32Size);

        public static FieldCodec<long> ForSInt64(uint tag) =>
            new FieldCodec<long>(tag, s => s.ReadSInt64(), (s, v) => s.WriteSInt64(v), Output.ComputeSInt64Size);

        public static FieldCodec<uint> ForFixed32(uint tag) =>
            new FieldCodec<uint>(tag, s => s.ReadFixed32(), (s, v) => s.WriteFixed32(v), Output.ComputeFixed32Size);

        public static FieldCodec<ulong> ForFixed64(uint tag) =>
            new FieldCodec<ulong>(tag, s => s.ReadFixed64(), (s, v) => s.WriteFixed64(v), Output.ComputeFixed64Size);

        public static FieldCodec<int> ForSFixed32(uint tag) =>
            new FieldCodec<int>(tag, s => s.ReadSFixed32(), (s, v) => s.WriteSFixed32(v), Output.ComputeSFixed32Size);

        public static FieldCodec<long> ForSFixed64(uint tag) =>
            new FieldCodec<long>(tag, s => s.ReadSFixed64(), (s, v) => s.WriteSFixed64(v), Output.ComputeSFixed64Size);

        public static FieldCodec<float> ForFloat(uint tag) =>
            new FieldCodec<float>(tag, s => s.ReadFloat(), (s, v) => s.WriteFloat(v), Output.ComputeFloatSize);

        public static FieldCodec<double> ForDouble(uint tag) =>
            new FieldCodec<double>(tag, s => s.ReadDouble(), (s, v) => s.WriteDouble(v), Output.ComputeDoubleSize);

        public static FieldCodec<string> ForString(uint tag) =>
            new FieldCodec<string>(tag, s => s.ReadString(), (s, v) => s.WriteString(v), Output.ComputeStringSize);

        public static FieldCodec<byte[]> ForBytes(uint tag) =>
            new FieldCodec<byte[]>(tag, s => s.ReadBytes(), (s, v) => s.WriteBytes(v), Output.ComputeBytesSize);

        public static FieldCodec<T> ForEnum<T>(uint tag, Func<T, int> toNumber, Func<int, T> fromNumber) =>
            new FieldCodec<T>(tag, s => fromNumber(s.ReadEnum()), (s, v) => s.WriteEnum(toNumber(v)),
                v => Output.ComputeEnumSize(toNumber(v)));

        public static FieldCodec<T> ForMessage<T>(uint tag, MessageParser<T> parser) where T : class, IMessage =>
            new FieldCodec<T>(tag, parser.ParseNested, (s, v) => s.WriteMessage(v), v => Output.ComputeMessageSize(v));
    }
}
