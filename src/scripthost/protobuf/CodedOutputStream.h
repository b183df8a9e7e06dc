#pragma once

#include "base/Bytes.h"

#include <memory>

namespace Zeph::Protobuf {

class IMessage;

/// Writes the Protocol Buffers wire format into memory. One thread at a time.
class CodedOutputStream : public std::enable_shared_from_this<CodedOutputStream> {
public:
    const Bytes& Written() const { return _bytes; }

    void WriteVarint(uint64_t value);
    void WriteFixed32(uint32_t value);
    void WriteFixed64(uint64_t value);
    void WriteBytes(ByteSpan bytes);
    /// Throws an invalid-operation error when the message writes another number of bytes than it has announced.
    void WriteMessage(IMessage& message);

    static uint64_t ZigZag(int64_t value);

    static int VarintSize(uint64_t value);
    /// Of that many bytes together with their length.
    static int DelimitedSize(size_t length);
    /// Throws an invalid-operation error for a message that contains itself.
    static int MessageSize(IMessage& message);

private:
    /// Room for `count` more bytes.
    uint8_t* Extend(size_t count);

    Bytes _bytes;
};

} // namespace Zeph::Protobuf
