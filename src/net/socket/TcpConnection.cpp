/*
 * Owns the descriptor of one TCP connection from opening to closing. Connect opens it
 * non-blocking, waits in slices and then makes it blocking, so that Receive can sleep in recv,
 * while sends ask not to wait and queue what the system does not take. Abort shuts the socket down
 * but keeps the descriptor, and Close releases it once the receiver has ended. The mutex keeps
 * opening, aborting and releasing apart.
 */
#include "net/socket/TcpConnection.h"

#include "net/NetworkConfig.h"
#include "net/socket/IpAddress.h"
#include "net/socket/SocketError.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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

constexpr int AbortCheckMilliseconds = 100;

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
    // Without waiting, since an address that drops the request would hold this thread for minutes after Abort came
    // between Open and the call.
    int failure = connect(_descriptor, reinterpret_cast<const sockaddr*>(&endpoint), address.Size()) == 0 ? 0 : errno;
    // An interrupted connect goes on in the background, so it is awaited like a pending one
    // instead of being called again.
    if (failure == EINPROGRESS || failure == EINTR)
        failure = AwaitEstablished();

    // Under the lock, an Abort either came before and is seen here, or finds the connection
    // established.
    const std::scoped_lock lock(_mutex);
    if (failure == 0 && !_isAborted && fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        failure = errno;
    if (failure != 0 || _isAborted) {
        Release();
        throw SocketError::FromSystem(failure != 0 ? failure : ECANCELED);
    }
    _wasEstablished = true;
}

bool TcpConnection::Send(ByteSpan bytes, double now)
{
    // Older bytes go first, or a new frame would land in the middle of one that was sent in part.
    Flush(now);
    if (_queued.empty()) {
        _movedAt = now;
        // When the system takes 600 of 1000 bytes, the other 400 go on to the queue.
        bytes = bytes.subspan(Write(bytes, now));
    }
    if (_queued.size() + bytes.size() > MaxQueued)
        return false;
    _queued.insert(_queued.end(), bytes.begin(), bytes.end());
    return true;
}

void TcpConnection::Flush(double now)
{
    _queued.erase(_queued.begin(), _queued.begin() + static_cast<ptrdiff_t>(Write(_queued, now)));
}

bool TcpConnection::BeginReceiving()
{
    const std::scoped_lock lock(_mutex);
    // Close waits for this flag, so a receiver must set it before its first recv, and none may
    // start after an abort.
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
    // Zero is the end of the stream, for a non-empty buffer. It is returned, not thrown.
    if (count == 0)
        _isBroken = true;
    return static_cast<int>(count);
}

void TcpConnection::Abort()
{
    const std::scoped_lock lock(_mutex);
    const bool wasConnected = IsConnected();
    _isAborted = true;
    // Shutting down wakes a blocked recv. Closing here could let the system give the same number
    // to another socket while the receiver still uses it. Before a connection stands, a failing
    // shutdown is normal and is ignored.
    if (_descriptor >= 0 && shutdown(_descriptor, SHUT_RDWR) != 0 && wasConnected)
        throw SocketError::FromSystem(errno);
}

bool TcpConnection::Close(std::chrono::milliseconds patience)
{
    std::unique_lock lock(_mutex);
    // On false the descriptor stays open, and the call can be repeated.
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
    _descriptor = socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (_descriptor < 0)
        throw SocketError::FromSystem(errno);
    Tune(_descriptor, IPPROTO_TCP, TCP_NODELAY, 1);
    // The buffer sizes are set before connecting, because TCP agrees on its window scaling in the
    // handshake.
    Tune(_descriptor, SOL_SOCKET, SO_SNDBUF, NetworkConfig::SEND_BUF_SIZE);
    Tune(_descriptor, SOL_SOCKET, SO_RCVBUF, NetworkConfig::RECV_BUF_SIZE);
}

int TcpConnection::AwaitEstablished()
{
    // Abort wakes the wait in all but a narrow race, which the slices cover.
    pollfd entry = {.fd = _descriptor, .events = POLLOUT, .revents = 0};
    while (!_isAborted) {
        const int ready = poll(&entry, 1, AbortCheckMilliseconds);
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready > 0) {
            // A failed attempt makes the socket writable too. SO_ERROR tells them apart: 0 when
            // established, ECONNREFUSED after a refusal.
            int failure = 0;
            socklen_t size = sizeof failure;
            return getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 ? failure : errno;
        }
    }
    return ECANCELED;
}

size_t TcpConnection::Write(ByteSpan bytes, double now)
{
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = Uninterrupted([&] {
            // MSG_NOSIGNAL turns a write to a closed peer into EPIPE; the signal would end the
            // process by default.
            return send(_descriptor, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
        });
        // A full send buffer is no failure: the caller learns how much went out and keeps the
        // rest.
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (count < 0)
            Break();
        written += static_cast<size_t>(count);
        _movedAt = now;
    }
    return written;
}

int TcpConnection::Release()
{
    // The field is -1 before close runs, so a second call, such as the destructor's after Close,
    // does nothing and returns 0.
    return _descriptor < 0 ? 0 : close(std::exchange(_descriptor, -1));
}

void TcpConnection::Break()
{
    _isBroken = true;
    throw SocketError::FromSystem(errno);
}

} // namespace Zeph
