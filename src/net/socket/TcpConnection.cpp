#include "net/socket/TcpConnection.h"

#include "net/NetworkConfig.h"
#include "net/socket/IpAddress.h"
#include "net/socket/SocketError.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>
#include <utility>

namespace Zeph {
namespace {

/// The script runtime's collector interrupts blocking calls with signals.
template <class Call>
auto Uninterrupted(Call call)
{
    while (true) {
        if (const auto result = call(); result >= 0 || errno != EINTR)
            return result;
    }
}

/// A refusal only costs speed.
void Tune(int descriptor, int level, int option, int value)
{
    setsockopt(descriptor, level, option, &value, sizeof value);
}

} // namespace

TcpConnection::~TcpConnection()
{
    Release();
}

void TcpConnection::Connect(const IpAddress& address, int port)
{
    const sockaddr_storage endpoint = address.WithPort(port);
    Open(address.Family());
    const int result = Uninterrupted(
        [&] { return connect(_descriptor, reinterpret_cast<const sockaddr*>(&endpoint), address.Size()); });
    const int failure = result == 0 || errno == EISCONN ? 0 : errno;

    const std::scoped_lock lock(_mutex);
    if (failure != 0 || _isAborted) {
        Release();
        throw SocketError::FromSystem(failure != 0 ? failure : ECANCELED);
    }
    _wasEstablished = true;
}

void TcpConnection::Send(ByteSpan bytes)
{
    while (!bytes.empty()) {
        const ssize_t count =
            Uninterrupted([&] { return send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (count < 0)
            Break();
        bytes = bytes.subspan(count);
    }
}

bool TcpConnection::BeginReceiving()
{
    const std::scoped_lock lock(_mutex);
    _isReceiving = !_isAborted;
    return _isReceiving;
}

void TcpConnection::EndReceiving()
{
    const std::scoped_lock lock(_mutex);
    _isReceiving = false;
    _receiverEnded.notify_all();
}

int TcpConnection::Receive(std::span<uint8_t> buffer)
{
    const ssize_t count = Uninterrupted([&] { return recv(_descriptor, buffer.data(), buffer.size(), 0); });
    if (count < 0)
        Break();
    if (count == 0)
        _isBroken = true;
    return static_cast<int>(count);
}

void TcpConnection::Abort()
{
    const std::scoped_lock lock(_mutex);
    const bool wasConnected = IsConnected();
    _isAborted = true;
    if (_descriptor >= 0 && shutdown(_descriptor, SHUT_RDWR) != 0 && wasConnected)
        throw SocketError::FromSystem(errno);
}

bool TcpConnection::Close(std::chrono::milliseconds patience)
{
    std::unique_lock lock(_mutex);
    if (!_receiverEnded.wait_for(lock, patience, [this] { return !_isReceiving; }))
        return false;
    // Until it is established, the descriptor is the connect thread's.
    if (_wasEstablished && Release() != 0 && errno != EINTR)
        throw SocketError::FromSystem(errno);
    return true;
}

void TcpConnection::Open(int family)
{
    const std::scoped_lock lock(_mutex);
    if (_isAborted)
        throw SocketError::FromSystem(ECANCELED);
    _descriptor = socket(family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (_descriptor < 0)
        throw SocketError::FromSystem(errno);
    Tune(_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    Tune(_descriptor, SOL_SOCKET, SO_SNDBUF, NetworkConfig::SEND_BUF_SIZE);
    Tune(_descriptor, SOL_SOCKET, SO_RCVBUF, NetworkConfig::RECV_BUF_SIZE);
}

int TcpConnection::Release()
{
    return _descriptor < 0 ? 0 : close(std::exchange(_descriptor, -1));
}

void TcpConnection::Break()
{
    _isBroken = true;
    throw SocketError::FromSystem(errno);
}

} // namespace Zeph
