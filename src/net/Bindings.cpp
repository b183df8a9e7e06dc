/*
 * Registers the network layer with the engine's reflection registry, under the names by which its
 * members are looked up. `RegisterNetBindings` is the entry point: it includes the platform's
 * bindings, runs one helper each for sockets, messages and requests, and ends with the remaining
 * components. Parameter names and default values are given as strings, since a C++ function
 * pointer carries neither; they have to be kept in line with the functions by hand.
 */
#include "net/Bindings.h"

#include "engine/reflect/Registry.h"
#include "net/ciphers/AeadCipher.h"
#include "net/http/ZPHttp.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/rpc/NetworkLoading.h"
#include "net/socket/ZPSocketManager.h"
#include "net/wire/Codec.h"
#include "platform/Bindings.h"

namespace Zeph {
namespace {

using Engine::Overload;
using Engine::Registry;

// The slot is a template argument, so each instance is a plain function tied to one global object
// and needs no captured state.
template <auto& Slot>
auto GetSlot()
{
    return Slot.Get();
}

// The parameter type follows from what `Get` returns, so getter and setter of a property agree on
// it. The value is stored through the slot's own assignment.
template <auto& Slot>
void SetSlot(const decltype(Slot.Get())& handler)
{
    Slot = handler;
}

void RegisterSockets(Registry& registry)
{
    // `AnyThread` marks the member before it; `Connect`, `Close` and the two handlers go without.
    // `Overload` spells out a signature because the address of an overloaded function is
    // ambiguous. With the defaults, `Connect` can be called with a host and a port alone.
    registry.Class<ZPSocket>("ZPSocket")
        .Property("Index", &ZPSocket::Index)
        .AnyThread()
        .Property("Name", &ZPSocket::Name)
        .AnyThread()
        .Method("ToString", &ZPSocket::ToString)
        .AnyThread()
        .Method("IsConnected", &ZPSocket::IsConnected)
        .AnyThread()
        .Method("RunInMainThread", Overload<const Action<>&>(&ZPSocket::RunInMainThread), {"action"})
        .AnyThread()
        .Method("Connect", &ZPSocket::Connect, {"host", "port", "onConnected = null", "onConnectFailed = null"})
        .Method("Close", &ZPSocket::Close, {"reason = null"})
        .Field("OnClose", &ZPSocket::OnClose)
        .Field("OnError", &ZPSocket::OnError);
    // The dotted name mirrors the nesting in C++. These properties take the values themselves and
    // not member pointers.
    registry.Static("ZPSocket.ErrorMsg")
        .Property("Disconnect", ZPSocket::ErrorMsg::Disconnect)
        .Property("ConnectFailed", ZPSocket::ErrorMsg::ConnectFailed);

    // `DefaultSocketIndex` is static in C++ but a property of the instance here, so the lambda
    // takes a manager and ignores it.
    registry.Component<ZPSocketManager>("ZPSocketManager")
        .StaticProperty("Instance", ZPSocketManager::Instance)
        .Property("DefaultSocketIndex", [](const ZPSocketManager&) { return ZPSocketManager::DefaultSocketIndex(); })
        .Property("DefaultSocket", &ZPSocketManager::DefaultSocket)
        .Method("CreateScoket", &ZPSocketManager::CreateScoket)
        .Method("ClearAllSockets", &ZPSocketManager::ClearAllSockets);

    // One mark at the head covers the whole group, so a function added here must also bear calls
    // from other threads.
    registry.Static("Codec")
        .AllAnyThread()
        .Method("SetUidKey", Codec::SetUidKey, {"socketIndex", "uidKey"})
        .Method("RemoveUidKey", Codec::RemoveUidKey, {"socketIndex"})
        .Method("SetVersion", Codec::SetVersion, {"socketIndex", "version"})
        .Method("RemoveVersion", Codec::RemoveVersion, {"socketIndex"})
        .Method("Clear", Codec::Clear);
}

void RegisterMessages(Registry& registry)
{
    using namespace MessageHandler;

    // Only `ToString` has the thread mark; the fields do not.
    registry.Record<NetMessage>("NetMessage")
        .Field("Index", &NetMessage::Index)
        .Field("Opcode", &NetMessage::Opcode)
        .Field("JsonString", &NetMessage::JsonString)
        .Field("ByteStream", &NetMessage::ByteStream)
        .Method("ToString", &NetMessage::ToString)
        .AnyThread();

    // Properties and not fields, so that reads and writes pass through the slot. Each line names
    // its slot three times, and these must match: a mix-up between two slots of the same type
    // would still compile.
    registry.Static("MessageHandler")
        .AllAnyThread()
        .Property("OnGame", GetSlot<OnGame>, SetSlot<OnGame>)
        .Property("OnError", GetSlot<OnError>, SetSlot<OnError>)
        .Property("OnErrorPush", GetSlot<OnErrorPush>, SetSlot<OnErrorPush>)
        .Property("OnUserPush", GetSlot<OnUserPush>, SetSlot<OnUserPush>)
        .Property("OnSystemPush", GetSlot<OnSystemPush>, SetSlot<OnSystemPush>)
        .Property("OnGamePush", GetSlot<OnGamePush>, SetSlot<OnGamePush>)
        .Property("OnBinaryPush", GetSlot<OnBinaryPush>, SetSlot<OnBinaryPush>)
        .Property("OnChat", GetSlot<OnChat>, SetSlot<OnChat>);
}

void RegisterRequests(Registry& registry)
{
    // The default opcode differs by method: 100 for `Send`, 101 for `SendBinary` and 17 for
    // `SendToChat`. A `Send` with only `func` thus means opcode 100, socket index 0, no callback
    // and no loading display. Only the last three methods may be called from any thread.
    registry.Static("BaseRpc")
        .Method("Init", BaseRpc::Init)
        .Method("AddReqList", BaseRpc::AddReqList, {"socketIndex"})
        .Method("Clear", BaseRpc::Clear)
        .Method("Send", BaseRpc::Send,
            {"func", "paramsJsonString = null", "callback = null", "showLoading = false", "blockTouch = false",
                "opcode = 100", "socketIndex = 0"})
        .Method("SendBinary", BaseRpc::SendBinary,
            {"packid", "param", "callback = null", "showLoading = false", "blockTouch = false", "opcode = 101",
                "socketIndex = 0"})
        .Method("SendToChat", BaseRpc::SendToChat,
            {"chatType", "channel", "state", "paramsJsonString", "opcode = 17", "socketIndex = 0"})
        .Field("OnServerClose", &BaseRpc::OnServerClose)
        .Method("SetGameLogined", BaseRpc::SetGameLogined, {"logined"})
        .AnyThread()
        .Method("OnGame", BaseRpc::OnGame, {"socket", "message"})
        .AnyThread()
        .Method("OnError", BaseRpc::OnError, {"socket", "message"})
        .AnyThread();
}

// Stands in for a method by taking the object first. It turns the list of the bindings into the
// vector that `Post` is given.
void PostList(ZPHttp& self, const std::optional<String>& loadingText, const String& url,
    const List<Engine::FormSection>& data, const HttpCallback& callback)
{
    self.Post(loadingText, url, data.ToVector(), callback);
}

} // namespace

void RegisterNetBindings(Registry& registry)
{
    // Passes the function itself and leaves the call to the registry.
    registry.Include(RegisterPlatformBindings);
    RegisterSockets(registry);
    RegisterMessages(registry);
    RegisterRequests(registry);

    registry.Component<NetworkLoading>("NetworkLoading").Saved("_content", &NetworkLoading::_content);
    // Registers the type alone, with no members to reach by name.
    registry.Component<AeadCipher>("AeadCipher");
    // `Send` is bound directly, while `Post` goes through `PostList` for its list. Neither has
    // defaults, so callers give every argument, `needEncrypt` included.
    registry.Component<ZPHttp>("ZPHttp")
        .StaticProperty("Instance", ZPHttp::Instance)
        .Method("Send", &ZPHttp::Send, {"loadingText", "url", "callBack", "needEncrypt"})
        .Method("Post", PostList, {"loadingText", "url", "data", "callback"});
}

} // namespace Zeph
