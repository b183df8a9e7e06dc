/*
 * Carries frames over one client's socket: a length word, then the payload. One thread receives
 * and finally releases the socket, while others may send or close. Sending holds one mutex and
 * shutting down another, so Close can break off a send that is blocked; Release takes both, so
 * neither can reach a descriptor number that has been closed and reused.
 */
#include "devserver/game/Peer.h"

#include "base/Error.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace Zeph::DevServer {
namespace {

constexpr int MaxPayload = 32764;
constexpr int EncipheredFlag = static_cast<int>(Framing::Enciphered);
/// Clients' opcodes are below this; under the wrong key one hardly ever is.
constexpr unsigned OpcodeLimit = 1000;

template <class T>
void SetOption(int descriptor, int level, int option, const T& value)
{
    setsockopt(descriptor, level, option, &value, sizeof value);
}

} // namespace

Peer::Peer(int descriptor) : _descriptor(descriptor)
{
    SetOption(descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    // After 30 seconds without progress a send fails, and SendBytes then closes the connection to
    // a client that does not read.
    SetOption(descriptor, SOL_SOCKET, SO_SNDTIMEO, timeval{.tv_sec = 30});
}

Peer::~Peer()
{
    Release();
}

std::optional<Packet> Peer::Receive()
{
    const std::optional<std::string> header = Read(sizeof(int));
    if (!header)
        return std::nullopt;
    const int word = BodyReader(*header).Int();
    // The flag shares the word with the length: flag | 20 means 20 enciphered bytes. Other high
    // bits remain and fail the range check.
    const int length = word & ~EncipheredFlag;
    if (length < 0 || length > MaxPayload)
        throw InvalidDataError("The length word is illegal.");
    const std::optional<std::string> payload = Read(length);
    if (!payload)
        return std::nullopt;

    if (!(word & EncipheredFlag))
        return Wire::DecodePayload(*payload, "");
    // The session key is tried first. Frames enciphered before the client learned it decode to an
    // implausible opcode and get the default key instead; the unsigned cast makes negative opcodes
    // implausible too.
    if (!_sessionKey.empty()) {
        if (Packet packet = Wire::DecodePayload(*payload, _sessionKey);
            static_cast<unsigned>(packet.Opcode) < OpcodeLimit)
            return packet;
    }
    return Wire::DecodePayload(*payload, Wire::DefaultKey());
}

bool Peer::SendBytes(std::string_view bytes)
{
    const std::scoped_lock lock(_sendMutex);
    while (!bytes.empty() && !_hasEnded) {
        // MSG_NOSIGNAL turns a vanished client into an error rather than a SIGPIPE that would end
        // the process.
        const ssize_t count = send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) {
            Close();
            break;
        }
        // After an interrupted call count is -1, so nothing is removed and the loop tries again; a
        // partial send removes what went out.
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return bytes.empty();
}

void Peer::SendText(int index, int opcode, std::string_view text, Framing framing)
{
    SendBytes(Wire::EncodeFrame(index, opcode, Wire::Text(text), framing));
}

void Peer::Close()
{
    const std::scoped_lock lock(_descriptorMutex);
    // Shutting down wakes the receiving thread, which does the actual closing.
    if (!_hasEnded)
        shutdown(_descriptor, SHUT_RDWR);
}

void Peer::Reset()
{
    const std::scoped_lock lock(_descriptorMutex);
    if (_hasEnded)
        return;
    // Ending the reads sends nothing, and makes the receiving thread release the socket, which then does not linger.
    SetOption(_descriptor, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
    shutdown(_descriptor, SHUT_RD);
}

void Peer::Release()
{
    const std::scoped_lock lock(_sendMutex, _descriptorMutex);
    // Runs twice, from the serving thread and the destructor, but closes the descriptor only once.
    if (!_hasEnded)
        close(_descriptor);
    _hasEnded = true;
}

std::optional<std::string> Peer::Read(size_t count) const
{
    std::string bytes(count, '\0');
    // One recv may deliver only part. An end or error midway drops what was read and reports the
    // end of the stream; a count of 0 gives an empty string.
    for (size_t have = 0; have < count;) {
        const ssize_t received = recv(_descriptor, bytes.data() + have, count - have, 0);
        if (received > 0)
            have += received;
        else if (received == 0 || errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

} // namespace Zeph::DevServer
