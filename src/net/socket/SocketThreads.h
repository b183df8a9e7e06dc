#pragma once

#include <functional>
#include <memory>

namespace Zeph {

class TcpConnection;

/// The connect and receive threads. Nobody joins them, since a name lookup cannot be interrupted.
namespace SocketThreads {

/// Runs `work`, which must not throw, on a new thread. When the main thread exits, it aborts `connection` and gives the
/// work a moment to end before any static object is destroyed. Any thread, but the main one calls it first.
void Start(std::shared_ptr<TcpConnection> connection, std::function<void()> work);

} // namespace SocketThreads
} // namespace Zeph
