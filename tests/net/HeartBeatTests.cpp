/*
 * Checks the heartbeats that keep a connection alive, and the sockets' manager. Time is passed by
 * stepping frames: after 90 quiet seconds a heartbeat goes out, and if no answer comes within
 * about 60 more, the sockets are replaced. With Mute set the tests give the answers themselves, so
 * they can also withhold them or send them late.
 */
#include "base/Error.h"
#include "engine/host/Frame.h"
#include "engine/host/Time.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/ZPSocketManager.h"
#include "support/net/NetTest.h"

#include <future>

namespace Zeph::Testing {
namespace {

using namespace testing;
using DevServer::Packet;

class HeartBeats : public NetTest {
protected:
    // With game time standing still, heartbeats work only if their timers run on unscaled time.
    HeartBeats() { Engine::Time::SetTimeScale(0); }

    static void Pass(int seconds)
    {
        for (int i = 0; i < seconds * 4; ++i)
            Engine::Frame::Step(0.25);
    }

    /// Sends a marker, so that whatever was sent before it has arrived too.
    std::vector<int> OpcodesSent(size_t count)
    {
        BaseRpc::Send("marker", {}, nullptr, false, false, Marker);
        std::vector<int> opcodes;
        // The packets are counted from the start of the test, not from the last call, so the count
        // has to include earlier ones.
        for (const Packet& packet : AwaitPackets(count))
            opcodes.push_back(packet.Opcode);
        return opcodes;
    }

    static constexpr int Marker = 99;
};

TEST_F(HeartBeats, AreSentAfterNinetyQuietSecondsAndEndWithTheirAnswer)
{
    Mute = true;
    const auto socket = Socket();
    const auto peer = Connect();
    Pass(80);
    // Traffic from the server starts the 90 seconds anew. Without it, 80 and 85 seconds would have
    // been enough for a heartbeat.
    Flush(*peer);
    Pass(85);
    EXPECT_THAT(OpcodesSent(1), ElementsAre(Marker));

    Pass(91);
    EXPECT_THAT(AwaitPackets(2)[1], FieldsAre(2, 1, "", true));
    Pass(50);
    // 11001 counts as 1001, the answer to a heartbeat, and ends the wait. The push 2001 is itself
    // answered, with opcode 2, which shows that the message sent before it has been handled.
    peer->SendText(0, 11001, "ignored");
    peer->SendText(0, 2001, "");
    EXPECT_THAT(AwaitPackets(3)[2], FieldsAre(3, 2, "", true));
    // Together with the 50 seconds before, this is well past the time limit of the answered
    // heartbeat, yet too short for a new one.
    Pass(80);
    EXPECT_THAT(OpcodesSent(4), ElementsAre(Marker, 1, 2, Marker));
    EXPECT_EQ(Socket(), socket);
}

TEST_F(HeartBeats, WithoutAnAnswerTheSocketsAreReplacedWhateverElseArrives)
{
    Mute = true;
    bool isConfirmed = false;
    const auto socket = Socket();
    socket->OnClose = [&] { isConfirmed = true; };
    const auto peer = Connect();
    const auto extra = ZPSocketManager::Instance()->CreateScoket();
    Pass(91);
    // Other traffic arrives during the wait, but it does not stand in for the answer.
    Flush(*peer);
    Pass(50);
    EXPECT_TRUE(socket->IsConnected());

    Pass(10);
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_NE(Socket(), socket);
    // The second socket is gone too, although its own line was never in question.
    EXPECT_THROW(ZPSocketManager::Instance()->GetSocket(extra->Index()), ArgumentOutOfRangeError);
    ASSERT_THAT(DialogTexts(), SizeIs(1));
    ConfirmDialog();
    EXPECT_TRUE(isConfirmed);
}

TEST_F(HeartBeats, KeepAnIdleLineToTheDevelopmentServerOpen)
{
    LogIn();
    Pass(91);
    // The server answers in order, so the heartbeat's answer comes before this error.
    BaseRpc::Send("unknown");
    ASSERT_TRUE(StepUntil([] { return !DialogTexts().empty(); }));
    // Longer than the wait for an answer, shorter than the quiet time before the next heartbeat.
    Pass(70);
    EXPECT_TRUE(Socket()->IsConnected());
    EXPECT_THAT(AwaitPackets(3), Contains(Field(&Packet::Opcode, Opcode::Send::HEART_BEAT)));
}

TEST_F(HeartBeats, AnOldWaitDoesNotCloseANewConnection)
{
    Mute = true;
    Connect();
    // The heartbeat left at 90 seconds, so its wait would end near 150. The 30 seconds after the
    // new connection reach past that.
    Pass(140);
    Connect();
    Pass(30);
    EXPECT_TRUE(Socket()->IsConnected());
}

TEST_F(HeartBeats, AnOldPushIsNotAnsweredOnANewConnection)
{
    Mute = true;
    // The handler may outlive this test, so it shares ownership of the promise.
    const auto arrived = std::make_shared<std::promise<void>>();
    MessageHandler::OnGame = [arrived](const auto&, const auto&) { arrived->set_value(); };
    const auto peer = Connect();
    peer->SendText(0, Opcode::Push::HEART_BEAT, "");
    peer->SendText(0, Opcode::Recv::GAME, "");
    // Game messages are handled on the receiving thread, so this one shows that the push before it
    // has been received. No frame is stepped meanwhile, which leaves the push waiting for the main
    // thread until the new connection is made.
    ASSERT_EQ(arrived->get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    Socket()->OnClose = [] { ADD_FAILURE() << "The new connection was reported closed."; };
    Connect();
    EXPECT_THAT(OpcodesSent(1), ElementsAre(Marker));
}

using SocketManager = NetTest;

TEST_F(SocketManager, HandsOutSocketsAndClosesThemWhenItIsDestroyed)
{
    const auto manager = ZPSocketManager::Instance();
    manager->SetIdleSocketNum(2);
    manager->ClearAllSockets();
    const auto third = manager->CreateScoket();
    // Indexes start at 0 and two idle sockets are kept, so the next one gets number 2.
    EXPECT_EQ(third->Name(), "socket_2");
    EXPECT_EQ(manager->GetSocketByName("socket_2"), third);
    EXPECT_THAT([&] { manager->GetSocketByName("socket"); }, ThrowsMessage<Error>(StrEq("Socket name is wrong!")));
    EXPECT_THROW(manager->GetSocketByName("socket_x"), FormatError);
    EXPECT_THROW(manager->GetSocket(-1), ArgumentOutOfRangeError);

    Connect(third);
    Engine::Destroy(manager);
    // Destruction takes effect while frames are stepped, so the checks come after it.
    StepFrames();
    EXPECT_FALSE(third->IsConnected());
    EXPECT_FALSE(ZPSocketManager::Instance());
    EXPECT_THAT(DialogTexts(), IsEmpty());
}

} // namespace
} // namespace Zeph::Testing
