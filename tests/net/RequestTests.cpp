/*
 * Drives BaseRpc against the test server of the NetTest fixture and checks both ends: the bytes
 * written, and what the player sees while a request waits. Most tests mute the server and answer
 * by hand, so the moment and the order of answers are theirs to choose. Requests are numbered from
 * 1 in the order of sending, and an answer finds its request by that number. The touch block and
 * the waiting indicator are shared by the open requests, so many checks ask what is left once one
 * of them has ended.
 */
#include "base/Error.h"
#include "base/Hex.h"
#include "engine/host/Time.h"
#include "engine/object/Transform.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/NetworkLoading.h"
#include "net/socket/ZPSocketManager.h"
#include "net/wire/Codec.h"
#include "support/PixelTest.h"
#include "support/net/NetTest.h"
#include "ui/toasts/TouchBlockLayer.h"

namespace Zeph::Testing {
namespace {

using namespace testing;
using namespace DevServer;
using namespace std::string_literals;
using Engine::LogType;

// The layer must exist, and BaseRpc::Clear removes it, so this can't be asked after a Clear.
bool IsBlocking()
{
    return TouchBlockLayer::Instance()->GetSceneObject()->ActiveSelf();
}

// Looks at the child "Content", since the indicator's own object exists even while nothing is
// shown.
bool IsWaiting()
{
    return NetworkLoading::Instance()->GetTransform()->Find("Content")->GetSceneObject()->ActiveSelf();
}

class Requests : public NetTest {
protected:
    /// Connects to a server that leaves the answering to the test.
    std::shared_ptr<Peer> ConnectMuted()
    {
        Mute = true;
        // Without this flag game requests are dropped, as the test of the login gate shows.
        BaseRpc::SetGameLogined(true);
        return Connect();
    }
};

TEST_F(Requests, HaveTheAgreedLayout)
{
    // With encryption off the bodies can be compared byte for byte. The sockets are cleared after
    // the switch, so that the one used below is made with it already in force.
    NetworkConfig::EnableEncrypt = false;
    ZPSocketManager::Instance()->ClearAllSockets();
    ConnectMuted();
    const auto lastFrame = [] { return Hex::Encode(Socket()->SendBuf().GetRealBuf()); };

    BaseRpc::Send("a");
    // The first four bytes count what follows: 4 for the index, 4 for the opcode 100, 2+1 for "a"
    // and 2+2 for the default "[]" make 15, or 0f. An explicit empty string, as in the next frame,
    // stays empty.
    EXPECT_EQ(lastFrame(), "0000000f000000010000006400016100025b5d");
    BaseRpc::Send("", "");
    EXPECT_EQ(lastFrame(), "0000000c000000020000006400000000");
    BaseRpc::SendBinary(7, {});
    EXPECT_EQ(lastFrame(), "0000000e0000000300000065000000070000");
    BaseRpc::SendBinary(-1, Bytes{9});
    // Bytes go out with no length of their own, 4+4+4+1 = 13, whereas the {} above adds two zero
    // bytes.
    EXPECT_EQ(lastFrame(), "0000000d0000000400000065ffffffff09");
    BaseRpc::SendToChat(2, 3, 4, "é");
    EXPECT_EQ(lastFrame(), "0000001800000005000000110000000200000003000000040002c3a9");
    EXPECT_THAT(AwaitPackets(5)[0], FieldsAre(1, 100, "\0\1a\0\2[]"s, false));
}

// The first call has an opcode that needs no login but no connection either; the next three have a
// connection but no login. None of them uses up an index, so the chat message that does arrive has
// index 1.
TEST_F(Requests, AreDroppedWithoutAConnectionAndGameRequestsBeforeTheLogin)
{
    Mute = true;
    BaseRpc::Send("offline", {}, nullptr, true, true, Opcode::Send::LOGIN);
    Connect();
    BaseRpc::Send("gated", {}, nullptr, true, true);
    BaseRpc::SendBinary(1, {});
    BaseRpc::SendToChat(1, 0, 0, "", Opcode::Send::GAME);
    BaseRpc::SendToChat(1, 0, 0, "");
    EXPECT_THAT(AwaitPackets(1), ElementsAre(FieldsAre(1, 17, _, true)));
    EXPECT_FALSE(IsBlocking());

    Connect(ZPSocketManager::Instance()->CreateScoket());
    EXPECT_THAT(
        [] { BaseRpc::SendToChat(1, 0, 0, "", 17, 1); }, ThrowsMessage<Error>(StrEq("Socket index is not exist!")));
    EXPECT_THROW(BaseRpc::AddReqList(0), ArgumentError);
}

// A send that throws must leave no request behind, or touches would stay blocked for an answer
// that can't come.
TEST_F(Requests, AFrameThatCannotBeWrittenIsTakenBack)
{
    ConnectMuted();
    // One byte more than a two-byte length can express.
    EXPECT_THROW(BaseRpc::Send("text too long", std::string(65536, 'x'), nullptr, true, true), Error);
    EXPECT_THROW(BaseRpc::SendBinary(1, Bytes(40000), nullptr, true, true), IndexError);
    // One byte over the limit: index, opcode and number take 12 of the 24573 bytes.
    EXPECT_THROW(BaseRpc::SendBinary(1, Bytes(24573 - 12 + 1), nullptr, true, true), IndexError);
    Codec::SetUidKey(0, "no version");
    EXPECT_THROW(BaseRpc::Send("no key", {}, nullptr, true, true), KeyNotFoundError);
    Codec::Clear();

    // Longer than the three seconds after which a request that is still open would bring up the
    // indicator.
    StepSeconds(4);
    EXPECT_FALSE(IsBlocking() || IsWaiting());
    for (int index = 1; index <= 4; ++index)
        EXPECT_FALSE(BaseRpc::GetRequest(0, index));
    // The largest payload that fits. It has index 5, so the four failed sends used up theirs.
    BaseRpc::SendBinary(1, Bytes(24573 - 12));
    EXPECT_THAT(AwaitPackets(1), ElementsAre(FieldsAre(5, 101, SizeIs(24573 - 8), true)));
}

TEST_F(Requests, BlockAndShowTheIndicatorUntilTheyAreAnswered)
{
    const auto peer = ConnectMuted();
    const auto answer = [&](int index) {
        peer->SendText(index, 1100, "");
        Flush(*peer);
    };
    BaseRpc::SendWithTouchBlocking(
        "slow", {}, [](const auto&, const auto&) { throw Error("from the callback"); }, 100);
    BaseRpc::Send("slower", {}, nullptr, true, false);
    StepSeconds(2.9);
    // Stopped game time doesn't count towards the delay: 2.9 s and 0.2 s make 3.1 s, and the
    // second between them adds nothing.
    Engine::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_TRUE(IsBlocking() && !IsWaiting());
    Engine::Time::SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_TRUE(IsWaiting());

    Engine::Time::SetTimeScale(0);
    // Sent while time stands still, so it has waited for 0 s when the two older requests are
    // answered.
    BaseRpc::Send("young", {}, nullptr, true, false);
    // The callback throws, yet the touch block must go. The indicator stays for "slower", which is
    // past its delay.
    answer(1);
    EXPECT_TRUE(!IsBlocking() && IsWaiting());
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: from the callback"));
    answer(2);
    EXPECT_FALSE(IsWaiting());
    Engine::Time::SetTimeScale(1);
    StepSeconds(3.1);
    EXPECT_TRUE(IsWaiting());

    BaseRpc::Clear();
    StepFrames();
    EXPECT_FALSE(NetworkLoading::Instance() || TouchBlockLayer::Instance());
    EXPECT_THROW(BaseRpc::GetRequest(0, 3), Error);
}

TEST_F(Requests, AnAnswerWithoutARequestIsReported)
{
    const auto peer = ConnectMuted();
    BaseRpc::Send("once");
    // The first 1 answers the request. The second 1, then 0, 2048 and -1 match nothing, which
    // makes the four dialogs.
    for (const int index : {1, 1, 0, 2048, -1})
        peer->SendText(index, 1100, "x");
    peer->SendText(1, 1000, "[-9]");
    Flush(*peer);
    EXPECT_THAT(DialogTexts(), ElementsAre("[socket_0]can't find req: index=1,opcdoe=1100,jsonString=x", _, _, _));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: Can't find rpc req, netMessage: [-9]"));
}

TEST_F(Requests, AnErrorAnswerIsShownUnlessTheServerHasStopped)
{
    String closedWith;
    BaseRpc::OnServerClose = [&](const auto& error) { closedWith = error->Item(1)->ToString(); };
    const auto peer = ConnectMuted();
    for (int i = 0; i < 4; ++i)
        BaseRpc::SendBinary(
            77, {}, [](const auto&, const auto&) { FAIL(); }, true, true);

    // The braces in the text must come out as they are, not be taken for a format placeholder.
    peer->SendText(1, 1000, R"([-9,"{oops}"])");
    // Neither answer can be read as an error: one is no JSON, the other has a string for its code
    // and no second item. Each is flushed alone, so that its one exception is counted alone.
    for (const auto& [index, malformed] : {std::pair(2, "no JSON"), {3, R"(["-3"])"}}) {
        peer->SendText(index, 1000, malformed);
        Flush(*peer);
        EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(1));
    }
    // The code -3 goes to OnServerClose, and the closing that follows adds no dialog: the one for
    // -9 remains the only one.
    peer->SendText(4, 1000, R"([-3,"maintenance"])");
    peer->Close();
    ASSERT_TRUE(StepUntil([&] { return closedWith == "maintenance"; }));
    StepSeconds(4);
    EXPECT_THAT(DialogTexts(), ElementsAre(R"(服务器错误：77 - [-9,"{oops}"])"));
    EXPECT_FALSE(Socket()->IsOpen() || IsBlocking() || IsWaiting());
}

class Indicator : public PixelTest {
protected:
    Indicator() : PixelTest(375, 667) {}
};

TEST_F(Indicator, Spins)
{
    SetUpUi(375, 667);
    SetUpNet();
    BaseRpc::Init();
    NetworkLoading::Instance()->Show(0, 1, 0);
    // Counts pixels near one colour in a box at the left of the indicator. As it turns, the bright
    // part leaves the box and the count falls by more than 20.
    const auto brightOnTheLeft = [&] { return CountPixels({160, 305, 27, 56}, IsColor(0xF2, 0xB2, 0x4C, 70)); };
    StepFrames(2);
    SaveScreenshot("waiting-indicator");
    const int atFirst = brightOnTheLeft();
    StepSeconds(0.45);
    EXPECT_GT(atFirst, brightOnTheLeft() + 20);
}

} // namespace
} // namespace Zeph::Testing
