#pragma once

#include "devserver/game/GameServer.h"
#include "net/socket/ZPSocket.h"
#include "support/ui/UiTest.h"

namespace Zeph::Testing {

/// Loads the development keys.
void LoadSettings();

/// Does for the network client what start-up does: the settings, and "Main" with both managers. After SetUpUi.
void SetUpNet();

/// The messages of the open OK dialogs, oldest first.
std::vector<std::string> DialogTexts();
/// Clicks the button of the newest.
void ConfirmDialog();

/// A client with its request layer installed, and a game server.
class NetTest : public UiTest {
protected:
    NetTest();
    ~NetTest() override;

    /// Connects and returns the server's end.
    std::shared_ptr<DevServer::Peer> Connect(const std::shared_ptr<ZPSocket>& socket = Socket());
    /// Connects the default socket, logs in and opens the login gate.
    std::shared_ptr<DevServer::Peer> LogIn(const std::string& name = "Ada");

    static std::shared_ptr<ZPSocket> Socket();
    /// Steps frames until the server has received that many, and returns all.
    std::vector<DevServer::Packet> AwaitPackets(size_t count);
    /// Steps frames until the client has handled all that `peer` has sent.
    static void Flush(DevServer::Peer& peer);

    /// While set, the server records frames and does not answer.
    std::atomic<bool> Mute = false;
    /// While set, the server reads nothing after the frame in hand, as a server that hangs would.
    std::atomic<bool> Deaf = false;
    /// Clears Deaf and wakes the server.
    void Hear();

private:
    std::mutex _mutex;
    std::vector<DevServer::Packet> _packets;

protected:
    /// Last, since its threads use the rest.
    std::optional<DevServer::GameServer> Server;
};

} // namespace Zeph::Testing
