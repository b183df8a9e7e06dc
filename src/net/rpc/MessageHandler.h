#pragma once

#include "net/rpc/Request.h"
#include "net/rpc/SharedDelegate.h"

/// Routes received messages, by their opcode modulo 10000, to the handlers that script code installs. Any thread may
/// install one.
namespace Zeph::MessageHandler {

/// Answers and error answers, on the receive thread. BaseRpc has the functions that belong here.
inline SharedDelegate<MessageCallback> OnGame;
inline SharedDelegate<MessageCallback> OnError;

/// The rest run on the main thread, in order of arrival. This one runs when the user confirms that the account has
/// logged in elsewhere.
inline SharedDelegate<Action<>> OnErrorPush;
inline SharedDelegate<Action<std::optional<String>>> OnUserPush;
inline SharedDelegate<Action<std::optional<String>>> OnSystemPush;
/// Every push without a handler of its own, with its whole opcode.
inline SharedDelegate<Action<std::shared_ptr<ZPSocket>, int, std::optional<String>>> OnGamePush;
inline SharedDelegate<Action<std::optional<Bytes>>> OnBinaryPush;
inline SharedDelegate<Action<std::optional<String>>> OnChat;

/// Called by the receive thread. Drops the message when the socket is not connected.
void OnMessageReceived(const std::shared_ptr<ZPSocket>& socket, NetMessage message);

/// Removes all handlers.
void Clear();

} // namespace Zeph::MessageHandler
