#pragma once

#include "base/Error.h"

namespace Zeph {

/// A failure that the system's sockets or its name lookup reported.
class SocketError : public Error {
public:
    /// From a value of `errno`.
    static SocketError FromSystem(int code);
    /// From a result of `getaddrinfo`.
    static SocketError FromLookup(int code);

    int Code;
    /// Such as "ECONNREFUSED".
    String CodeName;

private:
    SocketError(int code, String codeName, String message)
        : Error(ErrorKind::Io, std::move(message)), Code(code), CodeName(std::move(codeName))
    {
    }
};

} // namespace Zeph
