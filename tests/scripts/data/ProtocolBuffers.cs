using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using Zeph.Protobuf;

public static class ProtocolBuffers
{
    // The message of army.proto. It writes every field, even one that has its default value.
    class Army : IMessage
    {
        public static readonly MessageParser<Army> Parser = new MessageParser<Army>(() => new Army());
        static readonly FieldCodec<int> StepsCodec = FieldCodec.ForSInt32(42);
        static readonly FieldCodec<Army> WingsCodec = FieldCodec.ForMessage(50, Parser);

        public int Id;
        public string Name = "";
        public long Debt;
        public double Speed;
        public readonly RepeatedField<int> Steps = new RepeatedField<int>();
        public readonly RepeatedField<Army> Wings = new RepeatedField<Army>();
        public byte[] Flag = { };
        public uint Seal;

        public void MergeFrom(CodedInputStream input)
        {
            for (uint tag = input.ReadTag(); tag != 0; tag = input.ReadTag())
            {
                switch (tag)
                {
                    case 8: Id = input.ReadInt32(); break;
                    case 18: Name = input.ReadString(); break;
                    case 24: Debt = input.ReadSInt64(); break;
                    case 33: Speed = input.ReadDouble(); break;
                    case 40: case 42: Steps.AddEntriesFrom(input, StepsCodec); break;
                    case 50: Wings.AddEntriesFrom(input, WingsCodec); break;
                    case 58: Flag = input.ReadBytes(); break;
                    case 69: Seal = input.ReadFixed32(); break;
                    default: input.SkipLastField(); break;
                }
            }
        }

        public void WriteTo(CodedOutputStream output)
        {
            output.WriteTag(8); output.WriteInt32(Id);
            output.WriteTag(18); output.WriteString(Name);
            output.WriteTag(24); output.WriteSInt64(Debt);
            output.WriteTag(33); output.WriteDouble(Speed);
            Steps.WriteTo(output, StepsCodec);
            Wings.WriteTo(output, WingsCodec);
            output.WriteTag(58); output.WriteBytes(Flag);
            output.WriteTag(69); output.WriteFixed32(Seal);
        }

        public int CalculateSize()
        {
            return 6 + CodedOutputStream.ComputeInt32Size(Id) + CodedOutputStream.ComputeStringSize(Name) +
                CodedOutputStream.ComputeSInt64Size(Debt) + 8 + Steps.CalculateSize(StepsCodec) +
                Wings.CalculateSize(WingsCodec) + CodedOutputStream.ComputeBytesSize(Flag) + 4;
        }
    }

    class Sizeless : IMessage
    {
        public void MergeFrom(CodedInputStream input) { }
        public void WriteTo(CodedOutputStream output) { }
        int IMessage.CalculateSize() => 0;
    }

    const string Known = "id: -5 name: \"ab\" debt: -9000000000 speed: 1.5 steps: -1 steps: 300 " +
        "wings { id: -1 name: \"wing\" steps: -2147483648 } flag: \"\\000\\377\" seal: 4000000000";

    [Test]
    public static void TheBytesAgreeWithTheReferenceCompiler()
    {
        byte[] encoded = Protoc.Run("--encode=Army", Encoding.UTF8.GetBytes(Known + " later { key: \"k\" value: 1 }"));
        Army army = Army.Parser.ParseFrom(encoded);
        Assert.Equal((-5, "ab", -9000000000, 1.5, 4000000000), (army.Id, army.Name, army.Debt, army.Speed, army.Seal));
        Assert.Items("-1,300,-2147483648", army.Steps.Concat(army.Wings[0].Steps));

        byte[] written = army.ToByteArray();
        string decoded = Encoding.UTF8.GetString(Protoc.Run("--decode=Army", written));
        Assert.Equal(Known, string.Join(" ", decoded.Split(new[] { ' ', '\n' }, StringSplitOptions.RemoveEmptyEntries)));
        Assert.Equal(written.Length, army.CalculateSize());

        army.MergeFrom(new byte[] { 40, 3, 18, 3, 0xe8, 0xb5, 0xb5 });
        Assert.Equal((-2, "赵"), (army.Steps[2], army.Name));
    }

    [Test]
    public static void DamagedBytesAreAnError()
    {
        var nested = new List<byte>();
        for (int depth = 0; depth < 2000; ++depth)
            nested.InsertRange(0, new byte[] { 50, (byte)(nested.Count & 127 | 128), (byte)(nested.Count >> 7) });
        byte[][] cases =
        {
            new byte[] { 8 },
            new byte[] { 0 },
            new byte[] { 33, 1, 2 },
            new byte[] { 18, 5, 97 },
            new byte[] { 18, 0xff, 0xff, 0xff, 0xff, 0x07 },
            new byte[] { 42, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01 },
            new byte[] { 50, 2, 18, 3, 97, 98, 99 },
            new byte[] { 74, 0xff, 0xff, 0xff, 0xff, 0x0f },
            Enumerable.Repeat<byte>(83, 100000).ToArray(),
            nested.ToArray(),
        };
        foreach (byte[] bytes in cases)
            Assert.Throws<InvalidDataException>(() => Army.Parser.ParseFrom(bytes));
    }

    [Test]
    public static void AFaultyMessageClassIsReported()
    {
        Assert.Throws<Exception>(() => CodedOutputStream.ComputeMessageSize(new Sizeless()),
            "can't find the method: ProtocolBuffers+Sizeless.CalculateSize:Zeph.Protobuf.IMessage, paramCount=0");
        var army = new Army();
        army.Wings.Add(army);
        Assert.Throws<InvalidOperationException>(() => army.ToByteArray(), "contains itself");
    }
}
