#pragma once

#include "base/Delegate.h"
#include "net/wire/NetMessage.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace Zeph {

class TcpConnection;
class ZPSocket;

/// What the main thread does about a message. A plain function, so that posting one allocates nothing.
using MessageAction = void (*)(ZPSocket& socket, const NetMessage& message);

/// The work that a socket's threads leave for the main thread. Any thread may post.
class ActionList {
public:
    void Post(Action<> action);
    void Post(MessageAction action, NetMessage message);

    /// Runs what was posted before the call, in order and without the lock. One failure does not stop the rest, and
    /// only one is logged. Main thread.
    void Drain(ZPSocket& socket);

    /// Holds a receive thread back while the main thread is far behind, so that a server cannot fill the memory of an
    /// app that is paused. Returns also when `connection` is aborted.
    void AwaitRoom(const TcpConnection& connection);

private:
    struct Entry {
        Action<> Run;
        MessageAction Handle = nullptr;
        NetMessage Message;
    };

    void Add(Entry entry);

    std::mutex _mutex;
    std::condition_variable _drained;
    std::vector<Entry> _actions;
    /// The storage of the last drain, for use again.
    std::vector<Entry> _spare;
    /// About how many bytes the entries hold; 0 only when there are none.
    std::atomic<size_t> _weight = 0;
};

} // namespace Zeph
