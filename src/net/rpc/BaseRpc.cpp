/*
 * Pairs requests sent over a socket with the answers that come back. The send functions meet in
 * SendRequest, which enters the request in a table, raises the loading indicator and touch block
 * it asks for, and sends the frame under the table's index. OnGame and OnError take the request by
 * that index, lower what was raised and run its callback. Work on the interface is posted to the
 * main thread. Init sets up the default socket and the two overlays, AddReqList adds a table for
 * another socket, and Clear undoes it all.
 */
#include "net/rpc/BaseRpc.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Parse.h"
#include "engine/object/Transform.h"
#include "i18n/Lang.h"
#include "net/rpc/NetworkLoading.h"
#include "net/rpc/RequestTables.h"
#include "net/socket/ZPSocketManager.h"
#include "net/wire/NetworkError.h"
#include "resources/ZPResources.h"
#include "ui/dialogs/Alert.h"
#include "ui/toasts/TouchBlockLayer.h"

namespace Zeph::BaseRpc {
namespace {

using Engine::Ref;
using Engine::SceneObject;

RequestTables tables;
Ref<SceneObject> networkLoading;
Ref<SceneObject> touchBlockLayer;
// Atomic, so that the login can be recorded on one thread while another is sending.
std::atomic<bool> gameLogined = false;

Ref<SceneObject> InstantiateUnderMain(StringArg templateName)
{
    // Looked up before the template is loaded, so a missing parent leaves no stray instance
    // behind.
    const Ref<SceneObject> main = SceneObject::Find("/Main");
    if (!main)
        throw NullReferenceError("There is no scene object \"Main\".");
    Ref<SceneObject> instance = ZPResources::LoadInstance(templateName);
    instance->GetTransform()->SetParent(main->GetTransform(), false);
    return instance;
}

// Lowers exactly what AddRequest raised, as it recorded both flags in the request.
void Release(const Request& request, int index)
{
    HandleLoadingAndToucBlocking(request.IsBlockTouch, request.IsLoading, request.SocketIndex, index);
}

// For a frame that was not sent. If the request is no longer in the table, nothing is lowered a
// second time.
void TakeBack(int socketIndex, int index)
{
    if (const std::optional<Request> request = GetRequest(socketIndex, index))
        Release(*request, index);
}

// Where a frame goes and what is shown while its answer is awaited. The flags default to false,
// which suits messages that nobody waits for.
struct Route {
    int SocketIndex;
    int Opcode;
    /// The opcode that waits for the login.
    int GatedOpcode;
    bool ShowLoading = false;
    bool BlockTouch = false;
};

// Drops the message without a word when the socket is not connected or the login is still awaited:
// neither the callback nor the error callback runs. `writeBody` fills the frame's body and may
// throw.
template <class WriteBody>
void SendRequest(const Route& route, const String& func, const MessageCallback& callback, const WriteBody& writeBody)
{
    const std::shared_ptr<ZPSocket> socket = ZPSocketManager::Instance()->GetSocket(route.SocketIndex);
    // Only the gated opcode waits. Send with another opcode, for instance, goes out before the
    // login.
    if (!socket->IsConnected() || (route.Opcode == route.GatedOpcode && !gameLogined))
        return;

    static const Request::ErrorCallback onError = OnServerError;
    // Entered before sending, so that an answer that arrives at once finds its request.
    const int index =
        AddRequest(Request::Create(func, callback, onError, route.SocketIndex), route.ShowLoading, route.BlockTouch);
    bool isSent = false;
    try {
        isSent = socket->SendFrame(index, route.Opcode, writeBody);
    } catch (...) {
        // No answer will come for this index, so the indicator and the block would otherwise stay
        // up.
        TakeBack(route.SocketIndex, index);
        throw;
    }
    if (!isSent)
        TakeBack(route.SocketIndex, index);
}

void WriteText(ByteArray& frame, const String& text)
{
    frame.WriteStringUShort(AsBytes(text.ToUtf8()));
}

void ShowUnexpectedAnswer(ZPSocket& socket, const NetMessage& message)
{
    Alert::Ok(Format("[{0}]can't find req: {1}", socket.Name(), message));
}

void RejectUnexpectedError(ZPSocket&, const NetMessage& message)
{
    throw Error("Can't find rpc req, netMessage: " + message.JsonString.value_or(""));
}

} // namespace

void Init()
{
    // The result is ignored here, so a default socket that already has a table is no error,
    // whereas AddReqList throws for a second one.
    tables.Add(ZPSocketManager::DefaultSocketIndex());
    networkLoading = InstantiateUnderMain("pfb_NetworkLoading");
    touchBlockLayer = InstantiateUnderMain("pfb_TouchBlockLayer");
}

void AddReqList(int socketIndex)
{
    if (!tables.Add(socketIndex))
        throw ArgumentError(Format("Socket {0} has a request table already.", socketIndex));
}

// Also forgets the login, so gated opcodes are dropped again until SetGameLogined(true). The
// overlays' references are emptied before the objects are destroyed.
void Clear()
{
    tables.Clear();
    OnServerClose = nullptr;
    Engine::Destroy(std::exchange(networkLoading, nullptr));
    Engine::Destroy(std::exchange(touchBlockLayer, nullptr));
    gameLogined = false;
}

void SetGameLogined(bool logined)
{
    gameLogined = logined;
}

void Send(const String& func, const std::optional<String>& paramsJsonString, const MessageCallback& callback,
    bool showLoading, bool blockTouch, int opcode, int socketIndex)
{
    SendRequest(
        {socketIndex, opcode, Opcode::Send::GAME, showLoading, blockTouch}, func, callback, [&](ByteArray& frame) {
            WriteText(frame, func);
            // Absent parameters travel as an empty JSON array, so the frame has two texts in
            // either case.
            WriteText(frame, paramsJsonString.value_or("[]"));
        });
}

void SendBinary(int packid, ByteSpan param, const MessageCallback& callback, bool showLoading, bool blockTouch,
    int opcode, int socketIndex)
{
    const Route route = {socketIndex, opcode, Opcode::Send::GAME_BINARY, showLoading, blockTouch};
    // The packid stands in for the function name, which is what the error dialogs show.
    SendRequest(route, ToString(packid), callback, [&](ByteArray& frame) {
        frame.WriteInt(packid);
        // An empty parameter still puts a short 0 after the packid.
        if (param.empty())
            frame.WriteShort(0);
        else
            frame.WriteBytes(param);
    });
}

void SendToChat(int chatType, int channel, int state, const String& paramsJsonString, int opcode, int socketIndex)
{
    // With no callback and no flags set, an answer merely takes the request out of the table; an
    // error still reaches OnServerError.
    SendRequest({socketIndex, opcode, Opcode::Send::GAME}, ToString(chatType), nullptr, [&](ByteArray& frame) {
        for (const int word : {chatType, channel, state})
            frame.WriteInt(word);
        WriteText(frame, paramsJsonString);
    });
}

// Handles an answer on whichever thread calls it. An index without a request leads to a dialog,
// not an exception.
void OnGame(const std::shared_ptr<ZPSocket>& socket, const NetMessage& message)
{
    if (!socket)
        throw ArgumentNullError("The socket is null.");
    const std::optional<Request> request = GetRequest(socket->Index(), message.Index);
    if (!request)
        return socket->RunInMainThread(ShowUnexpectedAnswer, message);

    // Posted first, so that a callback that throws leaves nothing raised.
    if (request->IsBlockTouch || request->IsLoading)
        socket->RunInMainThread([request = *request, index = message.Index] { Release(request, index); });
    // Called directly, not posted, so the callback must itself move to the main thread for
    // anything that belongs there.
    if (request->CallBack)
        request->CallBack(socket, message);
}

// Unlike OnGame, it posts the callback too, so error callbacks run on the main thread.
void OnError(const std::shared_ptr<ZPSocket>& socket, const NetMessage& message)
{
    if (!socket)
        throw ArgumentNullError("The socket is null.");
    const std::optional<Request> found = GetRequest(socket->Index(), message.Index);
    if (!found)
        return socket->RunInMainThread(RejectUnexpectedError, message);

    // Captures copies, since the task runs after this call has returned.
    socket->RunInMainThread(
        [request = *found, name = socket->Name(), index = message.Index, text = message.JsonString.value_or("")] {
            // Lowered first, because the callback may throw, as OnServerError does for a text
            // without a leading code.
            Release(request, index);
            if (request.OnError)
                request.OnError(text, request);
            else
                Alert::Ok(I18n::Lang::Get("[{0}]服务器错误：{1} - {2}", {name, request.Func, text}));
        });
}

// Expects a JSON array whose first element is an integer code. One code means that the server has
// stopped; the others only bring up a dialog.
void OnServerError(const String& message, const Request& request)
{
    const std::shared_ptr<JsonValue> error = JsonValue::Parse(message.ToUtf8());
    const std::shared_ptr<ZPSocket> socket = ZPSocketManager::Instance()->GetSocket(request.SocketIndex);
    const Json& code = *error->Item(0)->Node();
    if (!code.is_number_integer())
        throw InvalidCastError("The server's error does not begin with a code: " + message);

    if (code != NetworkError::ERR_SERVER_STOPPED) {
        Alert::Ok(I18n::Lang::Get("服务器错误：{0} - {1}", {request.Func, message}));
        return;
    }
    // The socket is closed before the handler hears of it. No dialog is shown on this path, so
    // informing the player is up to OnServerClose.
    socket->Close();
    if (OnServerClose)
        OnServerClose(error);
}

int IncreaseIndex(int socketIndex)
{
    return tables.NextIndex(socketIndex);
}

int AddRequest(Request request, bool showLoading, bool blockTouch)
{
    // Read now, because the request is moved into the table below.
    const int socketIndex = request.SocketIndex;
    request.IsBlockTouch = blockTouch;
    request.IsLoading = showLoading;
    const int index = tables.Put(std::move(request));
    try {
        if (blockTouch)
            TouchBlockLayer::Instance()->SetBlock(true);
        if (showLoading)
            NetworkLoading::Instance()->Show(socketIndex, index, RpcTimeout);
    } catch (...) {
        // The caller gets no index when this throws, so nobody else could take the entry out.
        GetRequest(socketIndex, index);
        throw;
    }
    return index;
}

std::optional<Request> GetRequest(int socketIndex, int index)
{
    return tables.Take(socketIndex, index);
}

void HandleLoadingAndToucBlocking(bool touchBlocking, bool showLoading, int socketIndex, int msgIndex)
{
    // Clear may have destroyed them since the release was posted.
    if (const auto indicator = NetworkLoading::Instance(); showLoading && indicator)
        indicator->Hide(socketIndex, msgIndex);
    // SetBlock is not told which request it concerns, so each block raised in AddRequest must be
    // lowered once and no more.
    if (const auto blocker = TouchBlockLayer::Instance(); touchBlocking && blocker)
        blocker->SetBlock(false);
}

// Reads the number after the opening bracket up to the first comma or closing bracket: [12,"a"]
// gives 12 and [7] gives 7.
int GetResultCode(const String& message)
{
    // Skipping a character of an empty text would make substr throw, hence the check.
    const StringView rest = message.View().substr(message.IsEmpty() ? 0 : 1);
    return ParseInt(rest.substr(0, rest.find_first_of(u",]")));
}

// Cuts the text by position instead of parsing it, dropping the last character and everything up
// to the first comma. [0,"ok"] gives ok, and [0,{"a":1}] gives {"a":1}.
String GetData(const String& message)
{
    const String open = message.Remove(message.Length() - 1);
    // Only the first comma separates; later ones belong to the data, so [0,1,2] gives 1,2.
    const size_t comma = open.View().find(u',', 1);
    const String data = comma == StringView::npos ? open : String(open.View().substr(comma + 1));
    // The length check keeps a lone quote from counting as both ends. Escapes inside the quotes
    // stay as they are.
    const bool isQuoted = data.Length() >= 2 && data.StartsWith('"') && data.EndsWith('"');
    return isQuoted ? data.Substring(1, data.Length() - 2) : data;
}

} // namespace Zeph::BaseRpc
