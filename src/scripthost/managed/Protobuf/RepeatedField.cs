using System.Collections.Generic;

namespace Zeph.Protobuf
{
    /// <summary>The items of a repeated field.</summary>
    public sealed class RepeatedField<T> : List<T>
    {
        /// <summary>Reads what follows the tag just read: one item, or all the items of a packed field.</summary>
        public void AddEntriesFrom(CodedInputStream input, FieldCodec<T> codec)
        {
            if (!FieldCodec<T>.IsPacked(input.LastTag))
            {
                Add(codec.Read(input));
                return;
            }
            input.PushLimit();
            while (!input.IsAtEnd)
                Add(codec.Read(input));
            input.PopLimit();
        }

        public void WriteTo(CodedOutputStream output, FieldCodec<T> codec)
        {
            bool isPacked = FieldCodec<T>.IsPacked(codec.Tag);
            if (isPacked && Count > 0)
            {
                output.WriteTag(codec.Tag);
                output.WriteInt32(SizeOfItems(codec));
            }
            foreach (T item in this)
            {
                if (!isPacked)
                    output.WriteTag(codec.Tag);
                codec.Write(output, item);
            }
        }

        public int CalculateSize(FieldCodec<T> codec)
        {
            int tagSize = CodedOutputStream.ComputeUInt32Size(codec.Tag);
            int size = SizeOfItems(codec);
            if (FieldCodec<T>.IsPacked(codec.Tag) && Count > 0)
                return tagSize + CodedOutputStream.ComputeInt32Size(size) + size;
            return Count * tagSize + size;
        }

        int SizeOfItems(FieldCodec<T> codec)
        {
            int size = 0;
            foreach (T item in this)
                size += codec.SizeOf(item);
            return size;
        }
    }
}
