#pragma once

#include <cstdint>

/// The sizes and switches of the network client. The switches are for the main thread.
namespace Zeph::NetworkConfig {

/// No limit: a socket dispatches each message as soon as it is decoded.
constexpr int MAX_MESSAGE_IN_QUEUE = 2048;
/// The first size of a connection's receive and inflate buffers, and what it asks of TCP.
constexpr int RECV_BUF_SIZE = 65536;
/// The fixed size of a socket's send buffer, and what it asks of TCP.
constexpr int SEND_BUF_SIZE = 32768;

/// How long a socket lets frames wait for a server that takes none of them before it gives the connection up.
constexpr int SEND_STALL_SECONDS = 20;

/// Whether the manager's idle sockets encipher what they send.
inline bool EnableEncrypt = true;
/// The CipherType of the HTTP body envelope.
inline uint8_t HttpEncryptType = 1;
/// Has no effect: sockets know one cipher.
inline uint8_t SocketEncryptType = 0;

} // namespace Zeph::NetworkConfig
