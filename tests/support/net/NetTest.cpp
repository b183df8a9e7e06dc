#include "support/net/NetTest.h"

#include "base/Error.h"
#include "base/Settings.h"
#include "engine/reflect/Registry.h"
#include "net/Bindings.h"
#include "net/http/ZPHttp.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/ZPSocketManager.h"
#include "ui/dialogs/AlertOk.h"

namespace Zeph::Testing {
namespace {

using DevServer::Packet;
using DevServer::Peer;

void Await(const Func<bool>& condition, const String& what)
{
    if (!StepUntil(condition))
        throw TimeoutError("Waited in vain for " + what + ".");
}

} // namespace

void LoadSettings()
{
    Settings::Load(SourceDir() + "/content/Files/settings.json");
}

void SetUpNet()
{
    LoadSettings();
    Engine::Registry::Global().Include(RegisterNetBindings);
    const auto main = Engine::SceneObject::Create("Main");
    main->AddComponent<ZPHttp>();
    main->AddComponent<ZPSocketManager>();
}

std::vector<std::string> DialogTexts()
{
    std::vector<std::string> texts;
    for (const auto& dialog : OpenDialogs<AlertOk>())
        texts.push_back(dialog->AlertText->GetText().ToUtf8());
    return texts;
}

void ConfirmDialog()
{
    const auto dialogs = OpenDialogs<AlertOk>();
    ClickPart(dialogs.at(dialogs.size() - 1), "Box/Ok");
}

NetTest::NetTest()
{
    SetUpNet();
    BaseRpc::Init();
    MessageHandler::OnGame = BaseRpc::OnGame;
    MessageHandler::OnError = BaseRpc::OnError;
    Server.emplace(0, [this](Peer&, const Packet& packet) {
        const std::scoped_lock lock(_mutex);
        _packets.push_back(packet);
        Deaf.wait(true);
        return Mute.load();
    });
}

NetTest::~NetTest()
{
    Hear();
    if (const auto manager = ZPSocketManager::Instance())
        manager->ClearAllSockets();
}

void NetTest::Hear()
{
    Deaf = false;
    Deaf.notify_all();
}

std::shared_ptr<Peer> NetTest::Connect(const std::shared_ptr<ZPSocket>& socket)
{
    const auto newest = [this] {
        const auto peers = Server->Peers();
        return peers.empty() ? nullptr : peers.back();
    };
    const auto older = Server->Peers();
    bool isConnected = false;
    socket->Connect(
        "127.0.0.1", Server->Port(), [&] { isConnected = true; }, nullptr);
    Await([&] { return isConnected && newest() && std::count(older.begin(), older.end(), newest()) == 0; },
        "the connection");
    return newest();
}

std::shared_ptr<Peer> NetTest::LogIn(const std::string& name)
{
    std::shared_ptr<Peer> peer = Connect();
    const auto isAnswered = std::make_shared<std::atomic<bool>>(false);
    const auto callback = [isAnswered](const auto&, const auto&) { *isAnswered = true; };
    BaseRpc::Send("login", R"({"name":")" + name + R"("})", callback, false, false, Opcode::Send::LOGIN);
    Await([&] { return isAnswered->load(); }, "the login");
    BaseRpc::SetGameLogined(true);
    return peer;
}

std::shared_ptr<ZPSocket> NetTest::Socket()
{
    return ZPSocketManager::Instance()->DefaultSocket();
}

std::vector<Packet> NetTest::AwaitPackets(size_t count)
{
    const auto packets = [this] {
        const std::scoped_lock lock(_mutex);
        return _packets;
    };
    Await([&] { return packets().size() >= count; }, "the client's frames");
    return packets();
}

void NetTest::Flush(Peer& peer)
{
    constexpr int Marker = 2998;
    bool hasArrived = false;
    const auto handler = MessageHandler::OnGamePush.Get();
    MessageHandler::OnGamePush = [&](const auto& socket, int opcode, const auto& text) {
        hasArrived |= opcode == Marker;
        if (opcode != Marker && handler)
            handler(socket, opcode, text);
    };
    peer.SendText(0, Marker, "");
    Await([&] { return hasArrived; }, "the server's frames");
    MessageHandler::OnGamePush = handler;
}

} // namespace Zeph::Testing
