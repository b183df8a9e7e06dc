#pragma once

#include "base/Bytes.h"

/// The server's side of docs/wire.md. It shares no code with src/net, so that each checks the other. Any thread.
namespace Zeph::DevServer {

/// A frame from a client, deciphered.
struct Packet {
    int Index = 0;
    int Opcode = 0;
    std::string Body;
    bool WasEnciphered = false;
};

/// The flags of a frame for a client.
enum class Framing { Plain = 0, Enciphered = 0x10000000, Compressed = 0x20000000, Both = 0x30000000 };

/// Takes the fields of a body from its front. Throws InvalidDataError past its end.
class BodyReader {
public:
    explicit BodyReader(std::string_view body) : _rest(body) {}

    int Int();
    /// A text after a 16-bit length.
    std::string Text();
    std::string_view Rest() const { return _rest; }

private:
    const uint8_t* Take(size_t count);

    std::string_view _rest;
};

namespace Wire {

std::string Int(int value);
/// The body of a text message.
std::string Text(std::string_view text);

std::string EncodeFrame(int index, int opcode, std::string_view body, Framing framing = Framing::Plain);
/// Deciphers with `key`, unless that is empty.
Packet DecodePayload(std::string_view payload, std::string_view key);

/// From the settings. Throws when they hold none.
std::string DefaultKey();
/// The key of a client that has been given `uidKey`.
std::string SessionKey(std::string_view uidKey, const String& version);

} // namespace Wire
} // namespace Zeph::DevServer
