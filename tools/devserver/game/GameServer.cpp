/*
 * Listens on loopback and gives each client a thread that reads frames and offers them to the
 * script, then to the game. One acceptor thread adds clients and prunes those that have ended.
 * Stopping runs in a fixed order: the acceptor first, so that no client can be added, then the
 * connections, then their threads.
 */
#include "devserver/game/GameServer.h"

#include "base/Error.h"
#include "base/Format.h"

#include <iostream>
#include <netinet/in.h>
#include <unistd.h>

namespace Zeph::DevServer {

GameServer::GameServer(uint16_t port, Script script) : _script(std::move(script))
{
    // Missing settings should stop the server now, not its first client.
    Wire::DefaultKey();

    sockaddr_in address = {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int yes = 1;
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listener < 0 || setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        // Read before close, which may overwrite errno.
        const std::string reason = std::system_category().message(errno);
        close(_listener);
        throw IoError(Format("The game server cannot listen on port {0}: {1}", port, reason));
    }
    // getsockname has filled in the real port, which matters when 0 was asked for.
    _port = ntohs(address.sin_port);
    _acceptor = std::thread(&GameServer::Accept, this);
}

GameServer::~GameServer()
{
    // Makes the blocked accept4 fail, which ends the acceptor's loop.
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);
    // No lock is needed, as the acceptor was the only thread that changed the list.
    for (const Client& client : _clients)
        client.Connection->Close();
    // Destroying each jthread joins it; the closed connection has already ended its read.
    _clients.clear();
}

std::vector<std::shared_ptr<Peer>> GameServer::Peers() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::shared_ptr<Peer>> peers;
    for (const Client& client : _clients) {
        if (!client.Connection->HasEnded())
            peers.push_back(client.Connection);
    }
    return peers;
}

void GameServer::Accept()
{
    while (true) {
        const int descriptor = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (descriptor < 0)
            return;
        const auto peer = std::make_shared<Peer>(descriptor);
        const std::scoped_lock lock(_mutex);
        // A client's thread cannot join itself, so the acceptor removes it. HasEnded turns true in
        // Release, the thread's last step, so the join is short.
        _clients.remove_if([](const Client& client) { return client.Connection->HasEnded(); });
        _clients.push_back({peer, std::jthread([this, peer] { Serve(peer); })});
    }
}

void GameServer::Serve(const std::shared_ptr<Peer>& peer)
{
    try {
        while (const std::optional<Packet> packet = peer->Receive()) {
            if (!_script || !_script(*peer, *packet))
                _game.Handle(peer, *packet);
        }
    } catch (const std::exception& exception) {
        std::cerr << "The game server drops a client: " << exception.what() << '\n';
    }
    // Reached after a normal end and after an error alike, so the player's entry goes before the
    // socket does.
    _game.Leave(peer);
    peer->Release();
}

} // namespace Zeph::DevServer
