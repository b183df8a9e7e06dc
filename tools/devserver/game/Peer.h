#pragma once

#include "devserver/game/Wire.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace Zeph::DevServer {

/// The server's end of one connection. One thread receives; any may send and close. Sending to a client that has gone,
/// or has stopped reading, ends the connection and is no error.
class Peer {
public:
    /// Takes over an accepted socket.
    explicit Peer(int descriptor);
    ~Peer();

    /// Blocks for the next frame. Nothing once the connection has ended; throws for a malformed frame.
    std::optional<Packet> Receive();
    /// A further key that frames may come in. The default key stays valid, since frames are under way when a client
    /// changes over. For the receiving thread.
    void SetSessionKey(std::string key) { _sessionKey = std::move(key); }

    /// False when the connection has ended.
    bool SendBytes(std::string_view bytes);
    void SendText(int index, int opcode, std::string_view text, Framing framing = Framing::Plain);

    /// Ends the connection in good order.
    void Close();
    /// Ends it with a TCP reset.
    void Reset();
    /// Frees the socket, after the last Receive.
    void Release();
    bool HasEnded() const { return _hasEnded; }

private:
    std::optional<std::string> Read(size_t count) const;

    /// Keeps frames whole. Taken before `_descriptorMutex`, which is never held while blocking.
    std::mutex _sendMutex;
    std::mutex _descriptorMutex;
    int _descriptor;
    std::atomic<bool> _hasEnded = false;
    std::string _sessionKey;
};

} // namespace Zeph::DevServer
