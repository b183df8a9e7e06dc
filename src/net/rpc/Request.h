#pragma once

#include "base/Delegate.h"
#include "net/wire/NetMessage.h"

namespace Zeph {

class ZPSocket;

/// Runs on the socket's receive thread, and may be destroyed there: it must not capture a Ref.
using MessageCallback = Action<std::shared_ptr<ZPSocket>, NetMessage>;

/// A request that waits for its answer.
struct Request {
    /// Takes the server's error text, on the main thread.
    using ErrorCallback = Delegate<void(const String&, const Request&)>;

    static Request Create(String func, MessageCallback callback, ErrorCallback onError, int socketIndex)
    {
        return {std::move(callback), std::move(onError), std::move(func), socketIndex};
    }

    /// May be null.
    MessageCallback CallBack;
    ErrorCallback OnError;
    /// The function's name, the pack id or the chat type.
    String Func = "null";
    int SocketIndex = 0;
    bool IsBlockTouch = false;
    bool IsLoading = false;
};

} // namespace Zeph
