/*
 * Looks a host name up and completes the resulting addresses with a port. Resolve copies each
 * entry out of the list that getaddrinfo allocates, so the addresses outlive it. WithPort works on
 * a copy, so one address can serve several ports.
 */
#include "net/socket/IpAddress.h"

#include "base/Format.h"
#include "base/Unicode.h"
#include "net/socket/SocketError.h"

#include <algorithm>
#include <cstring>
#include <netdb.h>

namespace Zeph {

std::vector<IpAddress> IpAddress::Resolve(const String& host)
{
    // The lookup would read a name with a NUL only up to it, and no name holds a control character.
    if (std::ranges::any_of(host, Unicode::IsControl))
        throw SocketError::FromLookup(EAI_NONAME);
    // Without a socket type, the list would repeat each address for every type.
    const addrinfo hints = {.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    if (const int result = getaddrinfo(host.ToUtf8().c_str(), nullptr, &hints, &list); result != 0)
        throw SocketError::FromLookup(result);
    // Frees the list even when growing the vector throws.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(list, freeaddrinfo);

    std::vector<IpAddress> addresses;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        IpAddress& address = addresses.emplace_back();
        std::memcpy(&address._address, entry->ai_addr, entry->ai_addrlen);
        address._size = entry->ai_addrlen;
    }
    return addresses;
}

String IpAddress::ToString() const
{
    char text[NI_MAXHOST] = {};
    // NI_NUMERICHOST asks for the digits, which avoids a reverse lookup over the network.
    getnameinfo(reinterpret_cast<const sockaddr*>(&_address), _size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    return text;
}

sockaddr_storage IpAddress::WithPort(int port) const
{
    if (port < 0 || port > UINT16_MAX)
        throw ArgumentOutOfRangeError(Format("There is no port {0}.", port));
    // The port lies at the same offset for both families, so one write serves either.
    static_assert(offsetof(sockaddr_in, sin_port) == offsetof(sockaddr_in6, sin6_port));
    sockaddr_storage endpoint = _address;
    const in_port_t number = htons(static_cast<uint16_t>(port));
    std::memcpy(reinterpret_cast<char*>(&endpoint) + offsetof(sockaddr_in, sin_port), &number, sizeof number);
    return endpoint;
}

} // namespace Zeph
