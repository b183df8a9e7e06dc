/*
 * Builds errors from two separate number ranges, errno values and getaddrinfo results, with a
 * symbolic name and the system's text for each.
 */
#include "net/socket/SocketError.h"

#include <cstring>
#include <netdb.h>
#include <system_error>

namespace Zeph {

SocketError SocketError::FromSystem(int code)
{
    // Null for a number that the C library does not know.
    const char* name = strerrorname_np(code);
    return {code, name ? name : "EUNKNOWN", std::system_category().message(code)};
}

SocketError SocketError::FromLookup(int code)
{
    switch (code) {
    // The real reason is in errno here.
    case EAI_SYSTEM:
        return FromSystem(errno);
    case EAI_NONAME:
        return {code, "EAI_NONAME", gai_strerror(code)};
    case EAI_NODATA:
        return {code, "EAI_NODATA", gai_strerror(code)};
    case EAI_AGAIN:
        return {code, "EAI_AGAIN", gai_strerror(code)};
    default:
        return {code, "EAI_FAIL", gai_strerror(code)};
    }
}

} // namespace Zeph
