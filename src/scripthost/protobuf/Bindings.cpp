#include "scripthost/protobuf/Bindings.h"

#include "engine/reflect/Registry.h"
#include "scripthost/protobuf/CodedInputStream.h"
#include "scripthost/protobuf/CodedOutputStream.h"
#include "scripthost/protobuf/IMessage.h"

#include <bit>

namespace Zeph {
namespace {

using Input = Protobuf::CodedInputStream;
using Output = Protobuf::CodedOutputStream;
using Message = std::shared_ptr<Protobuf::IMessage>;

// The encodings. A negative 32-bit varint is sign-extended, as the format has it.

template <class T>
struct Varint {
    static T Read(Input& input) { return static_cast<T>(input.ReadVarint()); }
    static void Write(Output& output, T value) { output.WriteVarint(static_cast<uint64_t>(value)); }
    static int Size(T value) { return Output::VarintSize(static_cast<uint64_t>(value)); }
};

template <class T>
struct ZigZag {
    static T Read(Input& input) { return static_cast<T>(input.ReadZigZag()); }
    static void Write(Output& output, T value) { output.WriteVarint(Output::ZigZag(value)); }
    static int Size(T value) { return Output::VarintSize(Output::ZigZag(value)); }
};

template <class T>
struct Fixed {
    static T Read(Input& input)
    {
        if constexpr (sizeof(T) == 4)
            return std::bit_cast<T>(input.ReadFixed32());
        else
            return std::bit_cast<T>(input.ReadFixed64());
    }

    static void Write(Output& output, T value)
    {
        if constexpr (sizeof(T) == 4)
            output.WriteFixed32(std::bit_cast<uint32_t>(value));
        else
            output.WriteFixed64(std::bit_cast<uint64_t>(value));
    }

    static int Size(T) { return sizeof(T); }
};

struct Text {
    static String Read(Input& input) { return AsText(input.ReadBytes()); }
    static void Write(Output& output, const std::string& value) { output.WriteBytes(AsBytes(value)); }
    static int Size(const std::string& value) { return Output::DelimitedSize(value.size()); }
};

struct Blob {
    static Bytes Read(Input& input)
    {
        const ByteSpan bytes = input.ReadBytes();
        return {bytes.begin(), bytes.end()};
    }

    static void Write(Output& output, ByteSpan value) { output.WriteBytes(value); }
    static int Size(ByteSpan value) { return Output::DelimitedSize(value.size()); }
};

Protobuf::IMessage& Require(const Message& message)
{
    if (!message)
        throw ArgumentNullError("The protocol message is null.");
    return *message;
}

/// Binds ReadX, WriteX and ComputeXSize.
template <class Encoding>
void RegisterFieldType(Engine::Registry& registry, const std::string& name)
{
    registry.Extend<Input>().Method(("Read" + name).c_str(), Encoding::Read);
    registry.Extend<Output>()
        .Method(("Write" + name).c_str(), Encoding::Write, {"value"})
        .StaticMethod(("Compute" + name + "Size").c_str(), Encoding::Size, {"value"});
}

} // namespace

void RegisterProtobufBindings(Engine::Registry& registry)
{
    registry.Adapted<Protobuf::IMessage>("Zeph.Protobuf.IMessage");

    // Answers are decoded on the thread that receives them.
    registry.Class<Input>("Zeph.Protobuf.CodedInputStream")
        .AllAnyThread()
        .Constructor<Bytes>({"buffer"})
        .Property("IsAtEnd", &Input::IsAtEnd)
        .Method("ReadTag", &Input::ReadTag)
        .Method("SkipLastField", &Input::SkipLastField)
        .Method(
            "ReadMessage", [](Input& self, const Message& message) { self.ReadMessage(Require(message)); }, {"message"})
        .Method("ReadRawMessage", [](Input& self, const Message& message) { Require(message).MergeFrom(self); },
            {"message"})
        .Property("LastTag", &Input::LastTag)
        .Internal()
        .Method("PushLimit", &Input::PushLimit)
        .Internal()
        .Method("PopLimit", &Input::PopLimit)
        .Internal();

    registry.Class<Output>("Zeph.Protobuf.CodedOutputStream")
        .AllAnyThread()
        .Constructor<>()
        .Method("ToByteArray", &Output::Written)
        .Method("WriteTag", Varint<uint32_t>::Write, {"tag"})
        .Method("WriteMessage", [](Output& self, const Message& message) { self.WriteMessage(Require(message)); },
            {"message"})
        .Method("WriteRawMessage", [](Output& self, const Message& message) { Require(message).WriteTo(self); },
            {"message"})
        .StaticMethod("ComputeMessageSize",
            [](const Message& message) { return Output::MessageSize(Require(message)); }, {"message"});

    RegisterFieldType<Varint<bool>>(registry, "Bool");
    RegisterFieldType<Varint<int32_t>>(registry, "Enum");
    RegisterFieldType<Varint<int32_t>>(registry, "Int32");
    RegisterFieldType<Varint<int64_t>>(registry, "Int64");
    RegisterFieldType<Varint<uint32_t>>(registry, "UInt32");
    RegisterFieldType<Varint<uint64_t>>(registry, "UInt64");
    RegisterFieldType<ZigZag<int32_t>>(registry, "SInt32");
    RegisterFieldType<ZigZag<int64_t>>(registry, "SInt64");
    RegisterFieldType<Fixed<uint32_t>>(registry, "Fixed32");
    RegisterFieldType<Fixed<uint64_t>>(registry, "Fixed64");
    RegisterFieldType<Fixed<int32_t>>(registry, "SFixed32");
    RegisterFieldType<Fixed<int64_t>>(registry, "SFixed64");
    RegisterFieldType<Fixed<float>>(registry, "Float");
    RegisterFieldType<Fixed<double>>(registry, "Double");
    RegisterFieldType<Text>(registry, "String");
    RegisterFieldType<Blob>(registry, "Bytes");
}

} // namespace Zeph
