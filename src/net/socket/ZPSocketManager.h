#pragma once

#include "engine/object/Component.h"
#include "net/socket/ZPSocket.h"

namespace Zeph {

/// Owns the game-server sockets and updates them every frame. Main thread only.
class ZPSocketManager final : public Engine::Component {
public:
    /// Null until the component wakes.
    static Engine::Ref<ZPSocketManager> Instance();

    static constexpr int DefaultSocketIndex() { return 0; }
    std::shared_ptr<ZPSocket> DefaultSocket() const { return GetSocket(DefaultSocketIndex()); }

    /// These throw before the component wakes, and for a socket that does not exist.
    std::shared_ptr<ZPSocket> GetSocket(int index) const;
    std::shared_ptr<ZPSocket> GetSocketByName(const String& name) const;

    /// Adds a socket, which lasts until the next rebuild. Script code depends on the spelling.
    std::shared_ptr<ZPSocket> CreateScoket();

    /// How many sockets the next rebuild makes.
    void SetIdleSocketNum(int num) { _socketNum = num; }
    /// Replaces the sockets by new ones, without closing them.
    void CreateIdleSockets();
    /// Closes the sockets quietly, those still connecting too, and replaces them. The new ones have no callbacks.
    void ClearAllSockets();

    /// Does nothing: connections and heartbeats go on in the background.
    void OnApplicationPause(bool /*isPaused*/) override {}
    void OnDestroy() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void RequireSockets() const;
    std::shared_ptr<ZPSocket> AddSocket(bool enableEncrypt);

    int _socketNum = 1;
    bool _hasSockets = false;
    std::vector<std::shared_ptr<ZPSocket>> _sockets;
};

} // namespace Zeph
