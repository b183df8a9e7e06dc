#pragma once

#include "base/String.h"

#include <sys/socket.h>

namespace Zeph {

/// An address of either IP version. Any thread.
class IpAddress {
public:
    /// Blocks for the lookup, and throws SocketError when it fails, as it does for a name with a control character.
    static std::vector<IpAddress> Resolve(const String& host);

    int Family() const { return _address.ss_family; }
    String FamilyName() const { return Family() == AF_INET6 ? "IPv6" : "IPv4"; }
    String ToString() const;

    /// Throws for a number that is no port.
    sockaddr_storage WithPort(int port) const;
    /// How much of that counts.
    socklen_t Size() const { return _size; }

private:
    sockaddr_storage _address = {};
    socklen_t _size = 0;
};

} // namespace Zeph
