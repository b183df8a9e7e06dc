#include "scripthost/protobuf/CodedOutputStream.h"

#include "base/Error.h"
#include "scripthost/protobuf/IMessage.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace Zeph::Protobuf {
namespace {

using Coder = google::protobuf::io::CodedOutputStream;

size_t SizeOf(IMessage& message)
{
    constexpr int MaxDepth = 64;
    thread_local int depth = 0;
    struct Level {
        Level() { ++depth; }
        ~Level() { --depth; }
    } const level;

    if (depth > MaxDepth)
        throw InvalidOperationError("The protocol message contains itself, or is nested too deeply.");
    const int size = message.CalculateSize();
    if (size < 0)
        throw InvalidOperationError("The protocol message has a negative size.");
    return static_cast<size_t>(size);
}

} // namespace

void CodedOutputStream::WriteVarint(uint64_t value)
{
    Coder::WriteVarint64ToArray(value, Extend(Coder::VarintSize64(value)));
}

void CodedOutputStream::WriteFixed32(uint32_t value)
{
    Coder::WriteLittleEndian32ToArray(value, Extend(sizeof(value)));
}

void CodedOutputStream::WriteFixed64(uint64_t value)
{
    Coder::WriteLittleEndian64ToArray(value, Extend(sizeof(value)));
}

void CodedOutputStream::WriteBytes(ByteSpan bytes)
{
    WriteVarint(bytes.size());
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void CodedOutputStream::WriteMessage(IMessage& message)
{
    const size_t size = SizeOf(message);
    WriteVarint(size);
    const size_t start = _bytes.size();
    message.WriteTo(*this);
    if (_bytes.size() - start != size)
        throw InvalidOperationError("A protocol message wrote another number of bytes than its CalculateSize gave.");
}

uint64_t CodedOutputStream::ZigZag(int64_t value)
{
    return google::protobuf::internal::WireFormatLite::ZigZagEncode64(value);
}

int CodedOutputStream::VarintSize(uint64_t value)
{
    return static_cast<int>(Coder::VarintSize64(value));
}

int CodedOutputStream::DelimitedSize(size_t length)
{
    return static_cast<int>(Coder::VarintSize64(length) + length);
}

int CodedOutputStream::MessageSize(IMessage& message)
{
    return DelimitedSize(SizeOf(message));
}

uint8_t* CodedOutputStream::Extend(size_t count)
{
    _bytes.resize(_bytes.size() + count);
    return &_bytes[_bytes.size() - count];
}

} // namespace Zeph::Protobuf
