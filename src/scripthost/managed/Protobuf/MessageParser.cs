using System;

namespace Zeph.Protobuf
{
    /// <summary>Makes messages of one type from bytes. Damaged bytes throw an InvalidDataException.</summary>
    public sealed class MessageParser<T> where T : IMessage
    {
        readonly Func<T> _factory;

        public MessageParser(Func<T> factory) => _factory = factory;

        public T ParseFrom(byte[] data) => ParseFrom(new CodedInputStream(data));

        public T ParseFrom(CodedInputStream input)
        {
            T message = _factory();
            input.ReadRawMessage(message);
            return message;
        }

        internal T ParseNested(CodedInputStream input)
        {
            T message = _factory();
            input.ReadMessage(message);
            return message;
        }
    }
}
