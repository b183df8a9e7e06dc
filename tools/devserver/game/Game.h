#pragma once

#include "devserver/game/Peer.h"

#include <deque>
#include <map>
#include <memory>

namespace Zeph::DevServer {

/// The rules of the development server, as docs/wire.md lists them: login, echo, pushes, chat and heartbeat. It keeps
/// nothing on disk. Any thread.
class Game {
public:
    /// Answers a frame, on the thread that received it.
    void Handle(const std::shared_ptr<Peer>& peer, const Packet& packet);
    void Leave(const std::shared_ptr<Peer>& peer);

private:
    void Route(const std::shared_ptr<Peer>& peer, const Packet& packet);
    void LogIn(const std::shared_ptr<Peer>& peer, const Packet& packet);
    void Chat(Peer& peer, const std::string& name, const Packet& packet);
    std::optional<std::string> NameOf(const std::shared_ptr<Peer>& peer);

    std::mutex _mutex;
    std::map<std::shared_ptr<Peer>, std::string> _players;
    std::map<std::string, size_t> _uids;
    /// The latest lines of each channel, as they were sent.
    std::map<int, std::deque<std::string>> _history;
};

} // namespace Zeph::DevServer
