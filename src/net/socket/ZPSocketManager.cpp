/*
 * Keeps the sockets in a list in which a socket's index is its position, and registers the
 * component as the shared instance. Awake builds the first set, and lookups throw until a set has
 * been built.
 */
#include "net/socket/ZPSocketManager.h"

#include "base/Error.h"
#include "base/Parse.h"

namespace Zeph {
namespace {

Engine::Ref<ZPSocketManager> instance;

} // namespace

Engine::Ref<ZPSocketManager> ZPSocketManager::Instance()
{
    return instance.Get();
}

std::shared_ptr<ZPSocket> ZPSocketManager::GetSocket(int index) const
{
    RequireSockets();
    if (index < 0 || index >= std::ssize(_sockets))
        throw ArgumentOutOfRangeError(Format("There is no socket {0}.", index));
    return _sockets[index];
}

// Only the number after the first underscore counts: "socket_2" gives index 2, and the text before
// it is not compared.
std::shared_ptr<ZPSocket> ZPSocketManager::GetSocketByName(const String& name) const
{
    RequireSockets();
    const std::vector<String> parts = name.Split('_');
    if (parts.size() < 2)
        throw Error("Socket name is wrong!");
    return GetSocket(ParseInt(parts[1]));
}

std::shared_ptr<ZPSocket> ZPSocketManager::CreateScoket()
{
    RequireSockets();
    return AddSocket(true);
}

void ZPSocketManager::CreateIdleSockets()
{
    // Sockets that others still hold live on outside the list, but Update no longer reaches them.
    _sockets.clear();
    _hasSockets = true;
    for (int i = 0; i < _socketNum; ++i)
        AddSocket(NetworkConfig::EnableEncrypt);
}

void ZPSocketManager::ClearAllSockets()
{
    // The list is emptied before the first Close, so nothing that closing sets off can disturb the
    // loop.
    for (const auto& socket : std::exchange(_sockets, {})) {
        if (socket->IsOpen())
            socket->Close();
    }
    CreateIdleSockets();
}

void ZPSocketManager::OnDestroy()
{
    ClearAllSockets();
    // Another component may have registered since, and its registration must stay.
    if (instance.Get() == this)
        instance = nullptr;
}

void ZPSocketManager::Awake()
{
    instance = this;
    CreateIdleSockets();
}

void ZPSocketManager::Update()
{
    // By index: an update may add a socket or replace them all.
    for (size_t i = 0, count = _sockets.size(); i < std::min(count, _sockets.size()); ++i)
        _sockets[i]->Update();
}

void ZPSocketManager::RequireSockets() const
{
    if (!_hasSockets)
        throw Error("Should create sockets first!");
}

std::shared_ptr<ZPSocket> ZPSocketManager::AddSocket(bool enableEncrypt)
{
    // The size is read before the element is added, so the first socket gets index 0.
    return _sockets.emplace_back(
        std::make_shared<ZPSocket>(static_cast<int>(_sockets.size()), HeartBeat(), enableEncrypt));
}

} // namespace Zeph
