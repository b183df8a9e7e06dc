#include "net/socket/SocketThreads.h"

#include "engine/host/Application.h"
#include "net/socket/SocketError.h"
#include "net/socket/TcpConnection.h"

#include <set>
#include <thread>

namespace Zeph::SocketThreads {
namespace {

/// The connection of every running thread.
class Roster {
public:
    static Roster& Instance()
    {
        // Never destroyed: a thread that is stuck in a lookup may report back at any time.
        static auto* roster = new Roster;
        return *roster;
    }

    void Add(TcpConnection& connection)
    {
        const std::scoped_lock lock(_mutex);
        _connections.insert(&connection);
    }

    void Remove(TcpConnection& connection)
    {
        const std::scoped_lock lock(_mutex);
        _connections.erase(_connections.find(&connection));
        _changed.notify_all();
    }

    void StopAll()
    {
        std::unique_lock lock(_mutex);
        for (TcpConnection* connection : _connections) {
            try {
                connection->Abort();
            } catch (const SocketError&) { // It is aborted all the same.
            }
        }
        _changed.wait_for(lock, std::chrono::seconds(1), [this] { return _connections.empty(); });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::multiset<TcpConnection*> _connections;
};

struct StopAtExit {
    ~StopAtExit() { Roster::Instance().StopAll(); }
};

} // namespace

void Start(std::shared_ptr<TcpConnection> connection, std::function<void()> work)
{
    if (Engine::Application::IsMainThread()) {
        // The main thread's own objects are destroyed before every static one, whenever those were made.
        thread_local const StopAtExit stopAtExit;
    }

    Roster::Instance().Add(*connection);
    try {
        std::thread([connection, work = std::move(work)]() mutable {
            work();
            work = nullptr;
            Roster::Instance().Remove(*connection);
        }).detach();
    } catch (...) {
        Roster::Instance().Remove(*connection);
        throw;
    }
}

} // namespace Zeph::SocketThreads
