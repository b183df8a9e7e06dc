#include "base/Error.h"
#include "scripthost/protobuf/CodedInputStream.h"
#include "scripthost/protobuf/IMessage.h"

using namespace Zeph;
using Protobuf::CodedInputStream;

namespace {

/// A message of every shape at once: the field number decides how a field is read, as a generated class would, so
/// that nested messages, packed fields and each scalar reader all meet the same bytes.
class AnyMessage final : public Protobuf::IMessage {
public:
    void MergeFrom(CodedInputStream& input) override
    {
        while (const uint32_t tag = input.ReadTag())
            ReadField(input, tag);
    }

    void WriteTo(Protobuf::CodedOutputStream&) override {}
    int CalculateSize() override { return 0; }

    size_t Digest = 0;

private:
    void ReadField(CodedInputStream& input, uint32_t tag)
    {
        const uint32_t wireType = tag & 7;
        const uint32_t number = tag >> 3;
        if (wireType == 2 && number % 4 == 1) {
            AnyMessage inner;
            input.ReadMessage(inner);
            Mix(inner.Digest);
        } else if (wireType == 2 && number % 4 == 2) {
            input.PushLimit();
            while (!input.IsAtEnd())
                Mix(number % 8 == 2 ? input.ReadVarint() : input.ReadFixed32());
            input.PopLimit();
        } else if (wireType == 2 && number % 4 == 3) {
            // As a string field reads it, so the text is decoded too.
            Mix(static_cast<size_t>(String(AsText(input.ReadBytes())).Length()));
        } else if (wireType == 0) {
            Mix(number % 2 ? static_cast<uint64_t>(input.ReadZigZag()) : input.ReadVarint());
        } else if (wireType == 1 && number % 2) {
            Mix(input.ReadFixed64());
        } else if (wireType == 5 && number % 2) {
            Mix(input.ReadFixed32());
        } else {
            input.SkipLastField();
        }
    }

    void Mix(uint64_t value) { Digest = Digest * 31 + value; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        const auto input = std::make_shared<CodedInputStream>(Bytes(data, data + size));
        AnyMessage message;
        message.MergeFrom(*input);
    } catch (const Error&) { // Refusing a damaged message is the right answer.
    }
    return 0;
}
