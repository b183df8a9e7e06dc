#pragma once

#include "devserver/game/Game.h"

#include <functional>
#include <list>
#include <thread>

namespace Zeph::DevServer {

/// Serves Game on loopback, with a thread for each client, for as long as it lives. Its keys come from the settings.
/// Any thread.
class GameServer {
public:
    /// Sees each frame first, on its client's thread, and says whether it has dealt with it. Tests stage faults so.
    using Script = std::function<bool(Peer& peer, const Packet& packet)>;

    /// Port 0 takes any free one. Throws when the port is taken or the settings hold no key.
    explicit GameServer(uint16_t port = 0, Script script = nullptr);
    ~GameServer();

    int Port() const { return _port; }
    /// The clients that are connected, oldest first.
    std::vector<std::shared_ptr<Peer>> Peers() const;

private:
    struct Client {
        std::shared_ptr<Peer> Connection;
        std::jthread Thread;
    };

    void Accept();
    void Serve(const std::shared_ptr<Peer>& peer);

    const Script _script;
    Game _game;
    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::list<Client> _clients;
    std::thread _acceptor;
};

} // namespace Zeph::DevServer
