#pragma once

#include "base/String.h"

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace Zeph::DevServer {

/// The web services that a client needs during development, on loopback and on threads of their own:
///
/// - "update.php" offers the patch to a client that does not have it yet, and otherwise answers that all is current;
/// - "server.php" says where the game server is, as {"host": text, "port": number}.
class UpdateService {
public:
    struct Options {
        /// 0 takes any free one.
        int Port = 0;
        /// A directory that zeph-pack wrote, or empty for no patch. It may be packed again while the service runs.
        String PatchDir;
        int GamePort = 0;
    };

    /// Throws an I/O error when it cannot listen or the patch has no file list.
    explicit UpdateService(Options options);
    ~UpdateService();

    /// The main server's base URL.
    std::string Url() const;

private:
    std::string AnswerVersionCheck(const std::string& clientVersion) const;

    Options _options;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
};

} // namespace Zeph::DevServer
