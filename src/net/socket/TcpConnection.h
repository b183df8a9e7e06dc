#pragma once

#include "base/Bytes.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Zeph {

class IpAddress;

/// One connection, from the first attempt to its end; it is never used again. The main thread sends and ends it, one
/// thread connects and one receives. Failures are SocketErrors.
class TcpConnection {
public:
    TcpConnection() = default;
    ~TcpConnection();

    /// Blocks until that address has accepted, or shortly after Abort. After a failure another may be tried.
    void Connect(const IpAddress& address, int port);

    /// Whether Connect has succeeded, whatever happened since.
    bool WasEstablished() const { return _wasEstablished; }
    /// Established, and neither broken nor aborted.
    bool IsConnected() const { return _wasEstablished && !_isBroken && !_isAborted; }
    /// Tells the connect and receive threads to end without a word.
    bool IsAborted() const { return _isAborted; }

    /// Writes what the line takes at once, after the bytes that wait from before, and keeps the rest for Flush: it
    /// never waits for the peer. `now` is the caller's clock, in seconds. False when more than MaxQueued bytes would
    /// wait; the connection is of no more use then. A dead peer gives an error, not a signal. One thread at a time.
    bool Send(ByteSpan bytes, double now);
    /// Writes more of what waits, without waiting. The thread that sends.
    void Flush(double now);
    /// How long bytes have waited without the line taking any; 0 when none wait.
    double StalledFor(double now) const { return _queued.empty() ? 0 : now - _movedAt; }
    size_t Queued() const { return _queued.size(); }

    /// What a connection keeps of frames that the peer has not taken, at most.
    static constexpr size_t MaxQueued = 1 << 20;

    /// Brackets the receive thread's work. Receive may be called only when BeginReceiving has said true.
    bool BeginReceiving();
    void EndReceiving();
    /// Blocks for at least one byte; 0 when the peer has closed.
    int Receive(std::span<uint8_t> buffer);

    /// Shuts both directions down, which wakes a thread in Connect or Receive. It does that even when it throws.
    void Abort();
    /// After Abort: waits for the receive thread and frees the descriptor. False when the time ran out, and then the
    /// last owner frees it.
    bool Close(std::chrono::milliseconds patience);

private:
    void Open(int family);
    int AwaitEstablished();
    size_t Write(ByteSpan bytes, double now);
    int Release();
    [[noreturn]] void Break();

    /// Guards changes of the descriptor, so that its number is never used after it is freed.
    std::mutex _mutex;
    std::condition_variable _receiverEnded;
    int _descriptor = -1;
    bool _isReceiving = false;
    std::atomic<bool> _wasEstablished = false;
    std::atomic<bool> _isBroken = false;
    std::atomic<bool> _isAborted = false;
    Bytes _queued;
    double _movedAt = 0;
};

} // namespace Zeph
