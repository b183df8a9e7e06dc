#include "scripthost/protobuf/CodedInputStream.h"

#include "base/Error.h"
#include "scripthost/protobuf/IMessage.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

namespace Zeph::Protobuf {
namespace {

using Wire = google::protobuf::internal::WireFormatLite;

constexpr size_t MaxDepth = 64;

void Require(bool isSound, const char* fault = "is cut short or malformed")
{
    if (!isSound)
        throw InvalidDataError(String("The protocol message ") + fault + ".");
}

} // namespace

CodedInputStream::CodedInputStream(Bytes buffer)
    : _buffer(std::move(buffer)), _stream(std::make_unique<google::protobuf::io::CodedInputStream>(
                                      _buffer.data(), static_cast<int>(_buffer.size())))
{
}

CodedInputStream::~CodedInputStream() = default;

bool CodedInputStream::IsAtEnd() const
{
    return _stream->BytesUntilLimit() <= 0;
}

uint32_t CodedInputStream::ReadTag()
{
    if (IsAtEnd())
        return _lastTag = 0;
    _lastTag = _stream->ReadTag();
    Require(Wire::GetTagFieldNumber(_lastTag) != 0, "has an invalid tag");
    return _lastTag;
}

void CodedInputStream::SkipLastField()
{
    if (_lastTag == 0)
        throw InvalidOperationError("There is no field to skip.");
    Require(Wire::SkipField(_stream.get(), _lastTag));
}

uint64_t CodedInputStream::ReadVarint()
{
    uint64_t value = 0;
    Require(_stream->ReadVarint64(&value));
    return value;
}

int64_t CodedInputStream::ReadZigZag()
{
    return Wire::ZigZagDecode64(ReadVarint());
}

uint32_t CodedInputStream::ReadFixed32()
{
    uint32_t value = 0;
    Require(_stream->ReadLittleEndian32(&value));
    return value;
}

uint64_t CodedInputStream::ReadFixed64()
{
    uint64_t value = 0;
    Require(_stream->ReadLittleEndian64(&value));
    return value;
}

ByteSpan CodedInputStream::ReadBytes()
{
    const int length = ReadLength();
    const auto start = static_cast<size_t>(_stream->CurrentPosition());
    _stream->Skip(length);
    return ByteSpan(_buffer).subspan(start, static_cast<size_t>(length));
}

void CodedInputStream::ReadMessage(IMessage& message)
{
    PushLimit();
    message.MergeFrom(*this);
    PopLimit();
}

void CodedInputStream::PushLimit()
{
    Require(_outerLimits.size() < MaxDepth, "is nested too deeply");
    _outerLimits.push_back(_stream->PushLimit(ReadLength()));
}

void CodedInputStream::PopLimit()
{
    Require(!_outerLimits.empty() && IsAtEnd(), "has a part that was not read to its end");
    _stream->PopLimit(_outerLimits.back());
    _outerLimits.pop_back();
}

int CodedInputStream::ReadLength()
{
    const uint64_t length = ReadVarint();
    Require(length <= static_cast<uint64_t>(std::max(_stream->BytesUntilLimit(), 0)), "has a length beyond its end");
    return static_cast<int>(length);
}

} // namespace Zeph::Protobuf
