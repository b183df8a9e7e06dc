namespace Zeph.Protobuf
{
    /// <summary>A Protocol Buffers message. Implement the methods implicitly: they are found by their names.</summary>
    public interface IMessage
    {
        /// <summary>Reads fields until <c>ReadTag</c> gives 0.</summary>
        void MergeFrom(CodedInputStream input);

        void WriteTo(CodedOutputStream output);

        /// <summary>The number of bytes that <c>WriteTo</c> writes.</summary>
        int CalculateSize();
    }

    public static class MessageExtensions
    {
        /// <summary>Throws an InvalidDataException for damaged bytes.</summary>
        public static void MergeFrom(this IMessage message, byte[] data) => new CodedInputStream(data).ReadRawMessage(message);

        public static byte[] ToByteArray(this IMessage message)
        {
            var output = new CodedOutputStream();
            output.WriteRawMessage(message);
            return output.ToByteArray();
        }
    }
}
