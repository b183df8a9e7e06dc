#include "base/Json.h"
#include "base/Settings.h"
#include "net/rpc/BaseRpc.h"
#include "net/wire/FrameReader.h"

using namespace Zeph;

namespace {

/// What the client makes of a stream that arrives in pieces of that size, as one number.
size_t Receive(ByteSpan stream, size_t pieceSize)
{
    size_t digest = 0;
    const auto mix = [&](size_t value) { digest = digest * 31 + value; };
    FrameReader reader(0, "socket_0");
    try {
        while (!stream.empty()) {
            const std::span<uint8_t> space = reader.FreeSpace();
            const size_t count = std::min({stream.size(), space.size(), pieceSize});
            std::copy_n(stream.begin(), count, space.begin());
            reader.Commit(static_cast<int>(count));
            stream = stream.subspan(count);

            while (const auto frame = reader.Next()) {
                const NetMessage& message = frame->Message;
                mix(std::hash<String>()(message.ToString()));
                mix(message.ByteStream ? std::hash<std::string_view>()(AsText(*message.ByteStream)) : 0);
                if (message.Opcode == Opcode::Push::ERROR && message.JsonString)
                    mix(BaseRpc::GetData(*message.JsonString).Length() +
                        size_t(BaseRpc::GetResultCode(*message.JsonString)));
            }
        }
    } catch (const Error& error) { // Hanging up is the right answer to a damaged stream.
        mix(std::hash<String>()(error.Message()));
    }
    return digest;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nearly transparent, so that the fuzzer finds its way through enciphered frames too.
    Settings::Override(Json{{"codecKey", std::string("\0\0\0\0\0\0\1", 7)}});
    return 0;
}

/// The first byte says how the rest is cut, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0 && Receive({data + 1, size - 1}, data[0] + 1) != Receive({data + 1, size - 1}, size))
        std::abort();
    return 0;
}
