#include "support/net/BlackHole.h"

#include "base/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Zeph::Testing {

BlackHole::BlackHole()
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A backlog of 0 still queues one connection, and the first filler takes that place. The second is spare.
    if (_listener < 0 || bind(_listener, generic, size) != 0 || listen(_listener, 0) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw IoError("The black hole cannot listen.");
    _port = ntohs(address.sin_port);

    for (int i = 0; i < 2; ++i) {
        const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        _fillers.push_back(filler);
        connect(filler, generic, size);
        pollfd entry = {.fd = filler, .events = POLLOUT, .revents = 0};
        if (i == 0 && poll(&entry, 1, 5000) != 1)
            throw IoError("The black hole cannot fill its queue.");
    }
}

BlackHole::~BlackHole()
{
    for (const int filler : _fillers)
        close(filler);
    close(_listener);
}

} // namespace Zeph::Testing
