#pragma once

#include "base/Bytes.h"

#include <memory>

namespace google::protobuf::io {
class CodedInputStream;
}

namespace Zeph::Protobuf {

class IMessage;

/// Reads the Protocol Buffers wire format from bytes. Whatever is malformed, cut short or nested too deeply throws an
/// invalid-data error. One thread at a time.
class CodedInputStream : public std::enable_shared_from_this<CodedInputStream> {
public:
    explicit CodedInputStream(Bytes buffer);
    ~CodedInputStream();

    /// Whether the message or the packed field being read has no more bytes.
    bool IsAtEnd() const;

    /// Zero at the end of the message.
    uint32_t ReadTag();
    uint32_t LastTag() const { return _lastTag; }
    /// Passes over the value of the field whose tag was read last.
    void SkipLastField();

    uint64_t ReadVarint();
    int64_t ReadZigZag();
    uint32_t ReadFixed32();
    uint64_t ReadFixed64();
    /// Valid as long as the stream.
    ByteSpan ReadBytes();
    /// Merges a nested message into `message`.
    void ReadMessage(IMessage& message);

    /// Reads a length and makes the stream end after that many bytes, until `PopLimit`.
    void PushLimit();
    void PopLimit();

private:
    int ReadLength();

    Bytes _buffer;
    std::unique_ptr<google::protobuf::io::CodedInputStream> _stream;
    std::vector<int> _outerLimits;
    uint32_t _lastTag = 0;
};

} // namespace Zeph::Protobuf
