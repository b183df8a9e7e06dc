#pragma once

#include "base/Error.h"
#include "net/NetworkConfig.h"
#include "net/wire/ByteArray.h"
#include "net/wire/NetMessage.h"

namespace Zeph {

/// A length word that no frame may have.
class IllegalLengthError : public Error {
public:
    using Error::Error;
};

/// Cuts the bytes of one connection into messages. It trusts none of them: its buffers are bounded, and a body is read
/// only inside its own frame. One thread at a time.
class FrameReader {
public:
    /// The most that a compressed payload may claim to hold.
    static constexpr int MaxInflatedSize = 64 << 20;

    struct Frame {
        NetMessage Message;
        /// Why the message lacks the body that it came with.
        std::optional<Error> BodyError;
    };

    /// The socket's index and name appear in the debug log.
    FrameReader(int socketIndex, String socketName) : _socketIndex(socketIndex), _socketName(std::move(socketName)) {}

    /// Where the next bytes go, never empty. Call it once Next has nothing more.
    std::span<uint8_t> FreeSpace();
    /// Says how much of that space was filled.
    void Commit(int count) { _recvBuff.SetLen(_recvBuff.Len() + count); }

    /// The next whole frame, if one has arrived. After an error the stream is of no further use.
    std::optional<Frame> Next();

private:
    Frame ParseMsg(std::span<uint8_t> payload, bool isDataCompress, bool isEncrypt);
    ByteSpan Inflate(ByteSpan stream, int size);

    int _socketIndex;
    String _socketName;
    ByteArray _recvBuff{NetworkConfig::RECV_BUF_SIZE};
    ByteArray _uncompressBuff{NetworkConfig::RECV_BUF_SIZE};
};

} // namespace Zeph
