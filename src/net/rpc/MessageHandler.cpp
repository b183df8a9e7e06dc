/*
 * Sorts received messages by opcode and picks the thread that deals with each. Answers and error
 * answers go to their delegates on the calling receive thread, and the server's own heartbeat gets
 * its reply posted from there. What remains is handed to the socket with a plain function that
 * MainThreadActionFor chose, to run on the main thread. That function reads its delegate when it
 * runs, so a handler installed after the message arrived still gets it.
 */
#include "net/rpc/MessageHandler.h"

#include "base/Error.h"
#include "i18n/Lang.h"
#include "net/rpc/BaseRpc.h"
#include "net/socket/ZPSocket.h"
#include "net/wire/NetworkError.h"
#include "ui/dialogs/Alert.h"

namespace Zeph::MessageHandler {
namespace {

// Opcode 12001 is routed as 2001, while the message itself keeps 12001.
constexpr int OpcodeModulus = 10000;
constexpr int FirstPush = 2000;
constexpr int LastPush = 2999;

bool IsAccountConflict(const NetMessage& push)
{
    return BaseRpc::GetResultCode(push.JsonString.value_or("")) == NetworkError::ERR_ACCOUNT_CONFLICT;
}

void HandleErrorPush(ZPSocket&, const NetMessage& message)
{
    // Dropping the backslashes turns escaped data such as {\"id\":7} into {"id":7} before it is
    // translated.
    const String data = BaseRpc::GetData(*message.JsonString).Replace('\\', "");
    const auto dialog = Alert::Ok(I18n::Lang::TranslateJsonString(data));
    // The callback looks OnErrorPush up when the user confirms, so a handler that was removed in
    // the meantime does not run.
    if (IsAccountConflict(message))
        dialog->SetCallback([] { OnErrorPush.CallIfSet(); });
}

void HandleGamePush(ZPSocket& socket, const NetMessage& message)
{
    OnGamePush.CallIfSet(socket.shared_from_this(), message.Opcode, message.JsonString);
}

void HandleUndefined(ZPSocket& socket, const NetMessage& message)
{
    Alert::Ok(I18n::Lang::TranslateJsonString(Format("[{0}]undefined opcode: {1}", socket.Name(), message.Opcode)));
}

MessageAction MainThreadActionFor(int opcode)
{
    switch (opcode) {
    case Opcode::Recv::HEART_BEAT:
        return [](ZPSocket& socket, const NetMessage&) { socket.OnHeartBeat(); };
    case Opcode::Recv::CHAT:
        return [](ZPSocket&, const NetMessage& message) { OnChat.CallIfSet(message.JsonString); };
    case Opcode::Push::ERROR:
        return HandleErrorPush;
    case Opcode::Push::USER:
        return [](ZPSocket&, const NetMessage& message) { OnUserPush.CallIfSet(message.JsonString); };
    case Opcode::Push::SYSTEM:
        return [](ZPSocket&, const NetMessage& message) { OnSystemPush.CallIfSet(message.JsonString); };
    case Opcode::Push::BINARY:
        return [](ZPSocket&, const NetMessage& message) { OnBinaryPush.CallIfSet(message.ByteStream); };
    default:
        // Both bounds belong to the range: 2999 reaches OnGamePush, 3000 the dialog. The cases
        // above win over it.
        return opcode >= FirstPush && opcode <= LastPush ? HandleGamePush : HandleUndefined;
    }
}

} // namespace

void OnMessageReceived(const std::shared_ptr<ZPSocket>& socket, NetMessage message)
{
    if (!socket->IsConnected())
        return;
    const int opcode = message.Opcode % OpcodeModulus;
    if (opcode == Opcode::Recv::LOGIN || opcode == Opcode::Recv::GAME || opcode == Opcode::Recv::GAME_BINARY) {
        if (!OnGame.CallIfSet(socket, message))
            throw Error("There is not a handler to handle socket OnGameMessage!");
    } else if (opcode == Opcode::Recv::ERROR) {
        OnError.CallIfSet(socket, message);
    } else if (opcode == Opcode::Push::HEART_BEAT) {
        socket->PostHeartBeatReply();
    } else {
        // The server hangs up right after this push, before the main thread can mark the socket.
        if (opcode == Opcode::Push::ERROR && IsAccountConflict(message))
            socket->IgnoreRecvErrorOnce();
        // The action is chosen by the reduced opcode, but the message travels with its whole one.
        socket->RunInMainThread(MainThreadActionFor(opcode), std::move(message));
    }
}

void Clear()
{
    OnGame = nullptr;
    OnError = nullptr;
    OnErrorPush = nullptr;
    OnUserPush = nullptr;
    OnSystemPush = nullptr;
    OnGamePush = nullptr;
    OnBinaryPush = nullptr;
    OnChat = nullptr;
}

} // namespace Zeph::MessageHandler
