#pragma once

namespace Zeph::Protobuf {

class CodedInputStream;
class CodedOutputStream;

/// A Protocol Buffers message, which reads and writes its own fields. The streams are held by `std::shared_ptr`.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual void MergeFrom(CodedInputStream& input) = 0;
    virtual void WriteTo(CodedOutputStream& output) = 0;
    virtual int CalculateSize() = 0;
};

} // namespace Zeph::Protobuf
