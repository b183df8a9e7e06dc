#pragma once

#include "base/BigEndian.h"
#include "base/JsonValue.h"
#include "net/rpc/Request.h"
#include "net/wire/Opcode.h"

/// Sends requests and matches answers to them. Main thread only, unless a function says otherwise; an answer's callback
/// runs on the receive thread, and gets back with ZPSocket::RunInMainThread.
namespace Zeph::BaseRpc {

/// The seconds that a request may take before the waiting indicator shows. Nothing ever gives up on one.
constexpr float RpcTimeout = 3;

/// Takes the error array of an answer which says that the server has stopped.
inline Action<std::shared_ptr<JsonValue>> OnServerClose;

/// Gives the default socket its request table, and puts the waiting indicator and the touch blocker under "/Main".
void Init();
/// Gives another socket its table; throws when it has one.
void AddReqList(int socketIndex);
/// Undoes Init and closes the login gate. Pending requests are never answered.
void Clear();

/// Until this is true, game requests are dropped. Any thread.
void SetGameLogined(bool logined);

/// A request on a socket that is not connected is dropped without a word. One whose frame cannot be written is taken
/// back, with its indicator and blocker. While all 2047 requests of the socket wait for answers, another throws an
/// invalid-operation error and sends nothing.
void Send(const String& func, const std::optional<String>& paramsJsonString = std::nullopt,
    const MessageCallback& callback = nullptr, bool showLoading = false, bool blockTouch = false,
    int opcode = Opcode::Send::GAME, int socketIndex = 0);
void SendBinary(int packid, ByteSpan param, const MessageCallback& callback = nullptr, bool showLoading = false,
    bool blockTouch = false, int opcode = Opcode::Send::GAME_BINARY, int socketIndex = 0);
void SendToChat(int chatType, int channel, int state, const String& paramsJsonString, int opcode = Opcode::Send::CHAT,
    int socketIndex = 0);

inline void SendWithTouchBlocking(
    const String& func, const std::optional<String>& jsonParams, const MessageCallback& callback, int opcode)
{
    Send(func, jsonParams, callback, true, true, opcode, 0);
}

/// For the slots of these names in MessageHandler. Any thread.
void OnGame(const std::shared_ptr<ZPSocket>& socket, const NetMessage& message);
void OnError(const std::shared_ptr<ZPSocket>& socket, const NetMessage& message);

/// Every request's error handler: shows the error or, for a stopped server, closes the socket and runs OnServerClose.
void OnServerError(const String& message, const Request& request);

/// Hands out the socket's next index. Any thread.
int IncreaseIndex(int socketIndex);
/// Registers the request under a free index, raises what it asks for and returns the index.
int AddRequest(Request request, bool showLoading, bool blockTouch);
/// Takes the request out of its table. Any thread.
std::optional<Request> GetRequest(int socketIndex, int index);
/// Lowers what AddRequest raised.
void HandleLoadingAndToucBlocking(bool touchBlocking, bool showLoading, int socketIndex, int msgIndex);

/// The halves of an error text, "[code,data]", cut out without reading it as JSON. Quotes around the data go. Any
/// thread.
int GetResultCode(const String& message);
String GetData(const String& message);

inline BigEndian::Encoded<int> GetIntBytes(int value)
{
    return BigEndian::Encode(value);
}

} // namespace Zeph::BaseRpc
