/*
 * Tests the socket's life from name lookup to closing, with real loopback connections and a
 * replaced getaddrinfo that can hold a lookup back. Lookups, connecting and receiving go on in
 * threads while most callbacks wait for a frame, so a test picks between StepUntil, which runs
 * frames, and WaitWithoutFrames, which leaves posted work in the queue. Threads co-own their
 * socket, and the tests read its use_count to learn when one has ended. Callbacks write to Events,
 * whose order is then compared.
 */
#include "base/Error.h"
#include "core/diagnostics/GameLogger.h"
#include "engine/host/Frame.h"
#include "net/NetworkConfig.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/ZPSocketManager.h"
#include "support/net/BlackHole.h"
#include "support/net/NetTest.h"
#include "ui/dialogs/Alert.h"

#include <dlfcn.h>
#include <netdb.h>
#include <random>

namespace {

// While true, lookups of "pair.test" block. Whoever sets it back must also call notify_all, or the
// waiting threads sleep on.
std::atomic<bool> holdLookups = false;

} // namespace

/// Stands in for the name server: "pair.test" is two loopback addresses of which only the second is served.
extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** list)
{
    // Finds the C library's own function. A plain call by name would end up here again.
    const auto lookUp = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    // getaddrinfo accepts a null host, but a string_view can't be made from one.
    const std::string_view name = host ? host : "";
    if (name == "missing.test")
        return EAI_NONAME;
    if (name != "pair.test")
        return lookUp(host, service, hints, list);
    holdLookups.wait(true);
    const int result = lookUp("127.0.0.2", service, hints, list);
    return result != 0 ? result : lookUp("127.0.0.1", service, hints, &(*list)->ai_next);
}

namespace Zeph::Testing {
namespace {

using namespace testing;
using namespace DevServer;
using namespace std::chrono;
using Engine::LogType;

const std::string Disconnected = "主公，和城池的联系中断，请再次尝试";

class Sockets : public NetTest {
protected:
    Sockets()
    {
        // Puts chat messages among the other events, so that one comparison covers messages and
        // callbacks and their order.
        MessageHandler::OnChat = [this](const std::optional<String>& text) {
            Events.push_back(text.value_or("null").ToUtf8());
        };
    }

    // The action keeps a pointer to the fixture and must not run after the test has ended.
    Action<> Note(const std::string& event)
    {
        return [this, event] { Events.push_back(event); };
    }

    // Events must be empty on entry, or an older event would end the wait at once and be returned
    // as the result. Taking the whole list leaves it empty for the next attempt.
    std::string Attempt(const String& host, int port)
    {
        Socket()->Connect(
            host, port, Note("connected"), [this](const auto& text) { Events.push_back(text->ToUtf8()); });
        EXPECT_TRUE(StepUntil([this] { return !Events.empty(); }));
        return std::exchange(Events, {}).at(0);
    }

    static std::string ChatFrame(const std::string& text) { return Wire::EncodeFrame(0, 1021, Wire::Text(text)); }

    /// Unlike StepUntil, it leaves what is posted meanwhile for later.
    static bool WaitWithoutFrames(const Func<bool>& condition)
    {
        const auto deadline = steady_clock::now() + 20s;
        while (!condition() && steady_clock::now() < deadline)
            std::this_thread::sleep_for(200us);
        // Asks once more, so that a success in the last pause still counts.
        return condition();
    }

    static bool AwaitClosing()
    {
        return StepUntil([] { return !Socket()->IsOpen(); });
    }

    std::vector<std::string> Events;
};

TEST_F(Sockets, TriesEveryAddressAndReportsEachFailure)
{
    EXPECT_EQ(Attempt("pair.test", Server->Port()), "connected");
    EXPECT_TRUE(Socket()->IsConnected());
    // Nothing listens on port 1, so both addresses fail, and the one report has a line for each in
    // the order they were tried.
    EXPECT_EQ(Attempt("pair.test", 1),
        "connect to 127.0.0.2:1, error: [111-ECONNREFUSED]Connection refused\n"
        "connect to 127.0.0.1:1, error: [111-ECONNREFUSED]Connection refused\n");
    EXPECT_THAT(Attempt("missing.test", 1), StartsWith("[-2-EAI_NONAME]"));
    // Cut to 16 bits this number would be the server's real port, so it has to be refused before
    // any such conversion.
    EXPECT_THAT(Attempt("127.0.0.1", 65536 + Server->Port()), HasSubstr("There is no port"));
    EXPECT_FALSE(Socket()->IsOpen());
    EXPECT_THAT(DialogTexts(), IsEmpty());

    // The failure callback starts a new attempt on the same socket, which must not be undone by
    // the end of the failed one.
    Socket()->Connect("127.0.0.1", 1, nullptr,
        [&](const auto&) { Socket()->Connect("127.0.0.1", Server->Port(), Note("second try"), nullptr); });
    EXPECT_TRUE(StepUntil([&] { return Events == std::vector<std::string>{"second try"}; }));
}

TEST_F(Sockets, ANameWithAControlCharacterResolvesToNothingAndIsLoggedEscaped)
{
    GameLogger::Instance()->Init();
    for (const String& host :
        {String(StringView(u"127.0.0.1\0.evil", 15)), String("127.0.0.1\r"), String(u"localhost\u0085")})
        EXPECT_THAT(Attempt(host, Server->Port()), StartsWith("[-2-EAI_NONAME]"));
    EXPECT_THAT(Server->Peers(), IsEmpty());
    const std::string log = GameLogger::Instance()->GetLog().ToUtf8();
    EXPECT_THAT(log, HasSubstr(Format("connect to 127.0.0.1\\x00.evil:{0}\n", Server->Port()).ToUtf8()));
    // The control character is written as \x0D, so a host name can't start a new line in the log.
    EXPECT_THAT(log, HasSubstr("host=127.0.0.1\\x0D, port"));
    EXPECT_THAT(log, HasSubstr("host=localhost\\x85, port"));
}

TEST_F(Sockets, ALaterCallSupersedesAnAttempt)
{
    // Holds both named attempts inside their lookups until the later connection stands. They are
    // released only then, and must notice that they are outdated.
    holdLookups = true;
    const auto dropped = Socket();
    dropped->Connect("pair.test", Server->Port(), Note("dropped"), nullptr);
    ZPSocketManager::Instance()->ClearAllSockets();
    Socket()->Connect("pair.test", Server->Port(), Note("first"), [&](const auto&) { Events.push_back("failed"); });
    const auto peer = Connect();
    holdLookups = false;
    holdLookups.notify_all();

    // Owned by the manager, this test and the one receive thread.
    const auto socket = Socket();
    // One owner left means that the cleared socket's attempt has let go of it. Only after both
    // counts are reached can no late callback follow.
    ASSERT_TRUE(StepUntil([&] { return dropped.use_count() == 1 && socket.use_count() == 3; }));
    Flush(*peer);
    EXPECT_THAT(Events, IsEmpty());
    // An outdated attempt that went on after its lookup would show up here as a second peer.
    EXPECT_THAT(Server->Peers(), ElementsAre(peer));
}

// Each ending sends "a" and "b" whole and then breaks the stream: with a length of -1, with a
// length of 0, with a frame cut after 14 bytes, or with a reset. What follows a bad length must
// not be delivered, so "c" is missing from the events.
TEST_F(Sockets, EveryEndOfTheStreamShowsOneDialogAfterTheWholeMessages)
{
    const Action<Peer&> endings[] = {
        [](Peer& peer) { peer.SendBytes(ChatFrame("a") + ChatFrame("b") + Wire::Int(-1) + ChatFrame("c")); },
        [](Peer& peer) { peer.SendBytes(ChatFrame("a") + ChatFrame("b") + Wire::Int(0) + ChatFrame("c")); },
        [](Peer& peer) {
            peer.SendBytes(ChatFrame("a") + ChatFrame("b") + ChatFrame("left over").substr(0, 14));
            peer.Close();
        },
        [](Peer& peer) {
            peer.SendBytes(ChatFrame("a") + ChatFrame("b"));
            // A reset can discard bytes that the receiver hasn't read yet, so both messages must
            // have arrived first.
            Flush(peer);
            peer.Reset();
        },
    };
    // Set once for all rounds and expected in none: an end that comes from the other side calls
    // OnError instead.
    Socket()->OnClose = Note("OnClose");
    for (const auto& ending : endings) {
        // Needed in every round, since the handler is gone once it has run, as the last check of
        // the loop confirms.
        Socket()->OnError = Note("OnError");
        ending(*Connect());
        ASSERT_TRUE(AwaitClosing());
        ASSERT_THAT(DialogTexts(), ElementsAre(Disconnected));
        ConfirmDialog();
        EXPECT_THAT(std::exchange(Events, {}), ElementsAre("a", "b", "OnError"));
        EXPECT_FALSE(Socket()->OnError);
    }
}

TEST_F(Sockets, AnErrorIsIgnoredOnlyOnceAndNeverClosesALaterConnection)
{
    Socket()->IgnoreRecvErrorOnce();
    // The first closing uses up the ignoring and shows 0 dialogs; the second shows 1.
    for (const size_t dialogs : {0, 1}) {
        Connect()->Close();
        ASSERT_TRUE(AwaitClosing());
        EXPECT_THAT(DialogTexts(), SizeIs(dialogs));
    }
    ConfirmDialog();

    const auto socket = Socket();
    Connect()->Close();
    // Two owners, the manager and this test, mean that the receive thread has ended. As no frame
    // has run, its report still waits in the queue, and the new connection must survive it.
    ASSERT_TRUE(WaitWithoutFrames([&] { return socket.use_count() == 2; }));
    Flush(*Connect());
    EXPECT_THAT(DialogTexts(), IsEmpty());
}

TEST_F(Sockets, AHandlerThatOutlastsCloseDeliversNothingToTheNextConnection)
{
    GameLogger::Instance()->Init();
    // 0 is the start, 1 means that the handler is blocking the receive thread, and 2 lets it go.
    // The handler shares ownership, because its thread may still need the value after the test
    // body is left.
    const auto stage = std::make_shared<std::atomic<int>>(0);
    MessageHandler::OnGame = [stage](const auto&, const auto&) {
        *stage = 1;
        stage->wait(1);
    };
    const auto socket = Socket();
    Connect()->SendBytes(Wire::EncodeFrame(1, 1100, "") + ChatFrame("stale"));
    ASSERT_TRUE(StepUntil([&] { return *stage == 1; }));

    // Connecting closes the old connection first. That gives up waiting for the blocked thread,
    // which is the timeout in the log.
    const auto peer = Connect();
    EXPECT_THAT(GameLogger::Instance()->GetLog().ToUtf8(), HasSubstr("[socket_0] close socket timeout!"));
    *stage = 2;
    stage->notify_all();
    // The old thread has gone when only the manager, this test and the new receive thread are
    // left. "stale" came in right behind the blocked message and must have been dropped by then.
    ASSERT_TRUE(StepUntil([&] { return socket.use_count() == 3; }));
    peer->SendBytes(ChatFrame("fresh"));
    Flush(*peer);
    EXPECT_THAT(Events, ElementsAre("fresh"));
}

TEST_F(Sockets, OnlyAClosingWithAReasonShowsTheDialog)
{
    Socket()->OnClose = [&] {
        Events.push_back("first");
        // The handler replaces itself while it runs. The new one must outlive this call and run at
        // the next closing, which gives the order "first", "set again".
        Socket()->OnClose = Note("set again");
    };
    // The socket isn't open yet, so even a reason brings up no dialog; the one expected below
    // belongs to the last Close.
    Socket()->Close("never connected");
    Connect();
    Socket()->Close();
    Connect();
    Socket()->Close("reason");
    EXPECT_TRUE(StepUntil([&] { return Server->Peers().empty(); }));
    StepFrames(2);
    ASSERT_THAT(DialogTexts(), ElementsAre(Disconnected));
    ConfirmDialog();

    Socket()->OnHeartBeatPush();
    Socket()->OnHeartBeatPush();
    EXPECT_THAT(Events, ElementsAre("first", "set again"));
}

TEST_F(Sockets, WritingToADeadPeerShowsTheErrorAndRaisesNoSignal)
{
    Socket()->OnClose = Note("OnClose");
    Connect()->Reset();
    // No frame may run here: the receive thread's report has to stay queued so that the heartbeat
    // is the first to meet the dead connection. The write then fails with EPIPE, and an unhandled
    // SIGPIPE would end the whole process.
    ASSERT_TRUE(WaitWithoutFrames([] { return !Socket()->IsConnected(); }));
    Socket()->OnHeartBeatPush();
    StepFrames(2);
    ASSERT_THAT(DialogTexts(), ElementsAre("[32-EPIPE]Broken pipe"));
    ConfirmDialog();
    EXPECT_THAT(Events, ElementsAre("OnClose"));
}

/// Requests of about 8 KiB each, numbered from `first`, that the server's Deaf leaves waiting.
void SendNumbered(int first, int count)
{
    // Doubled braces stand for single ones in Format. The number n lets a test tell which request
    // arrived.
    for (int i = first; i < first + count; ++i)
        BaseRpc::Send("echo", Format(R"({{"n":{0},"pad":"{1}"}})", i, std::string(6000, '.')));
}

/// Steps a second of the clock at a time until `condition` holds, and says how many it took; every step must be quick.
int SecondsUntil(const Func<bool>& condition, int most)
{
    // The condition is asked before each step, so 0 means that it held at once. With most = 10 and
    // a condition that stays false, eleven steps are made and -1 comes back.
    for (int seconds = 0; seconds <= most; ++seconds) {
        if (condition())
            return seconds;
        const auto start = steady_clock::now();
        Engine::Frame::Step(1);
        // Measured in real time, unlike the step itself: a send that blocked the main thread would
        // exceed it.
        EXPECT_LT(steady_clock::now() - start, 300ms) << "after " << seconds << " s";
    }
    return -1;
}

TEST_F(Sockets, AServerThatStopsReadingGetsEveryRequestOnceAndInOrderWhenItGoesOn)
{
    LogIn();
    // Set after the login, which needs a server that reads and answers.
    Deaf = true;
    Mute = true;
    // Counts the packets the login has sent, so that request n is looked for at before + n.
    const size_t before = AwaitPackets(1).size();
    SendNumbered(0, 60);
    // Far more than the kernel holds, so that most waits in the socket while frames go on.
    EXPECT_EQ(SecondsUntil([] { return false; }, 10), -1);
    // These queue up behind the ones still waiting and must not overtake them.
    SendNumbered(60, 20);
    EXPECT_TRUE(Socket()->IsConnected());
    EXPECT_THAT(DialogTexts(), IsEmpty());

    Hear();
    const std::vector<Packet> packets = AwaitPackets(before + 80);
    ASSERT_THAT(packets, SizeIs(before + 80));
    for (int i = 0; i < 80; ++i) {
        const Packet& packet = packets[before + i];
        // The comma belongs to the search: without it "n":1 would also be found in request 10.
        EXPECT_THAT(packet.Body, HasSubstr(Format(R"("n":{0},)", i).ToUtf8())) << i;
        EXPECT_EQ(packet.Index, packets[before].Index + i);
    }
}

TEST_F(Sockets, AServerThatTakesNothingEndsInTheDisconnectDialog)
{
    // Earliest and Latest are seconds of the stepped clock, not of real time.
    struct Case {
        const char* Name;
        int Requests;
        int Earliest;
        int Latest;
    };
    // More than the kernel holds; then more than the socket keeps as well. The server may take a last piece at first.
    constexpr int Limit = NetworkConfig::SEND_STALL_SECONDS;
    for (const auto& [name, requests, earliest, latest] :
        {Case{"stalled", 60, Limit, Limit + 1}, Case{"overflowing", 200, 0, 1}}) {
        SCOPED_TRACE(name);
        // The round before ended its connection, so each starts with a new login. That is why Hear
        // is called at the end of the loop.
        LogIn();
        Deaf = true;
        Socket()->OnError = Note("OnError");
        Socket()->OnClose = Note("OnClose");
        SendNumbered(0, requests);
        // The 30 must lie above the stall limit. If no dialog comes, the result is -1, which is
        // below either Earliest and fails.
        EXPECT_THAT(SecondsUntil([] { return !DialogTexts().empty(); }, 30), AllOf(Ge(earliest), Le(latest)));
        EXPECT_FALSE(Socket()->IsOpen());
        ASSERT_THAT(DialogTexts(), ElementsAre(Disconnected));
        ConfirmDialog();
        EXPECT_THAT(std::exchange(Events, {}), ElementsAre("OnError"));
        Hear();
    }
}

TEST_F(Sockets, ClosingDoesNotWaitForFramesThatWait)
{
    LogIn();
    Deaf = true;
    SendNumbered(0, 60);
    const auto start = steady_clock::now();
    Socket()->Close();
    // Close must not try to deliver the waiting requests first, as the server isn't reading and
    // that would not end.
    EXPECT_LT(steady_clock::now() - start, 500ms);
    EXPECT_FALSE(Socket()->IsOpen());
    StepFrames(2);
    EXPECT_THAT(DialogTexts(), IsEmpty());
}

TEST_F(Sockets, AnAttemptThatNobodyAnswersEndsAtOnceWhenSuperseded)
{
    const BlackHole hole;
    const auto socket = Socket();
    const Action<> supersede[] = {
        [&] { socket->Close(); },
        [&] { socket->Connect("127.0.0.1", Server->Port(), Note("connected"), nullptr); },
    };
    for (const auto& call : supersede) {
        socket->Connect(
            "127.0.0.1", hole.Port(), Note("reached the hole"), [&](const auto&) { Events.push_back("failed"); });
        // Gives the attempt time to get past its lookup and hang in the connecting itself.
        std::this_thread::sleep_for(100ms);
        const auto start = steady_clock::now();
        call();
        // Owned by the manager, this test and, after a new connection, its receive thread.
        const long owners = socket->IsOpen() ? 3 : 2;
        // The time is part of the condition, so a thread that lets go of the socket after more
        // than a second doesn't pass.
        EXPECT_TRUE(StepUntil([&] { return socket.use_count() == owners && steady_clock::now() - start < 1s; }));
        EXPECT_LT(steady_clock::now() - start, 1s);
    }
    EXPECT_TRUE(StepUntil([&] { return !Events.empty(); }));
    // The superseded attempts must call neither of their callbacks.
    EXPECT_THAT(Events, ElementsAre("connected"));
}

TEST_F(Sockets, ADrainRunsEveryActionAndLogsOneFailure)
{
    // Two of the four actions throw, yet the others still run and only the first error is logged.
    // What an action posts goes to the next drain, so "next drain" is missing at first.
    Socket()->RunInMainThread([] { throw Error("first"); });
    Socket()->RunInMainThread([&] { Socket()->RunInMainThread(Note("next drain")); });
    Socket()->RunInMainThread([] { throw Error("second"); });
    Socket()->RunInMainThread(Note("this drain"));
    StepFrames();
    EXPECT_THAT(Events, ElementsAre("this drain"));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: first"));

    Socket()->RunInMainThread([] { throw Error("outranked"); });
    Socket()->RunInMainThread(nullptr);
    StepFrames();
    EXPECT_THAT(Events, ElementsAre("this drain", "next drain"));
    // The queue holds "next drain" at 0, the throwing action at 1 and the null one at 2. The
    // missing action is reported in place of the error thrown before it.
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: Can't find mainThreadAction: 2"));
}

// Close waits for the receive thread while that thread posts to the queue being drained. If
// posting had to wait for the drain to end, each would wait for the other until the timeout shows
// in the log.
TEST_F(Sockets, CloseInADrainDoesNotWaitForAThreadThatPosts)
{
    const auto peer = Connect();
    GameLogger::Instance()->Init();
    const auto isHandling = std::make_shared<std::atomic<bool>>(false);
    MessageHandler::OnGame = [isHandling](const auto& socket, const auto&) {
        *isHandling = true;
        socket->RunInMainThread([] {});
    };
    Socket()->RunInMainThread([&] {
        peer->SendText(1, 1100, "");
        ASSERT_TRUE(WaitWithoutFrames([&] { return isHandling->load(); }));
        Socket()->Close();
    });
    StepFrames();
    EXPECT_THAT(
        GameLogger::Instance()->GetLog().ToUtf8(), AllOf(HasSubstr("Recv thread exit"), Not(HasSubstr("timeout"))));
}

TEST_F(Sockets, AFloodWaitsForTheMainThread)
{
    const auto answers = std::make_shared<std::atomic<int>>(0);
    int pushes = 0;
    // Runs on the receive thread, as it counts without any frame, so the counter is atomic. The
    // pushes arrive during frames and need only a plain int.
    MessageHandler::OnGame = [answers](const auto&, const auto&) { ++*answers; };
    MessageHandler::OnBinaryPush = [&](const auto&) { ++pushes; };

    // Each answer tells that the 8 MiB before it have been inflated.
    const std::string pair =
        Wire::EncodeFrame(0, 2013, std::string(8 << 20, 0), Framing::Compressed) + Wire::EncodeFrame(1, 1100, "");
    const auto peer = Connect();
    for (int i = 0; i < 12; ++i)
        peer->SendBytes(pair);
    ASSERT_TRUE(WaitWithoutFrames([&] { return *answers >= 7; }));
    std::this_thread::sleep_for(200ms);
    // Seven answers stand for 7 × 8 = 56 MiB inflated and not yet handled. The pause shows that
    // the thread has stopped there; running frames makes room, and all 12 pushes come through.
    EXPECT_EQ(*answers, 7);
    EXPECT_TRUE(StepUntil([&] { return pushes == 12; }));
}

TEST_F(Sockets, SurvivesConnectSendAndCloseRacingWithResets)
{
    // Answers each request and cuts the connection after every index divisible by 3, so resets
    // also fall close behind answers.
    const GameServer hostile(0, [](Peer& peer, const Packet& packet) {
        peer.SendText(packet.Index, 1100, "answer", Framing::Both);
        if (packet.Index % 3 == 0)
            peer.Reset();
        return true;
    });
    // Declared after the server, so it is stopped and joined before the server whose peers it uses
    // is destroyed.
    const std::jthread resetter([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const auto& peer : hostile.Peers())
                peer->Reset();
            std::this_thread::sleep_for(2ms);
        }
    });

    BaseRpc::SetGameLogined(true);
    // The fixed seed repeats the choices from run to run, though not the timing of the threads.
    std::minstd_rand random(1);
    const auto socket = Socket();
    for (int round = 0; round < 1000; ++round) {
        socket->Connect(
            "127.0.0.1", hostile.Port(), [] { BaseRpc::Send("first"); }, nullptr);
        for (auto steps = random() % 6; steps > 0; --steps) {
            std::this_thread::sleep_for(microseconds(random() % 300));
            BaseRpc::Send("echo", "[]", [](const auto& answered, const auto&) { answered->RunInMainThread([] {}); });
            socket->Update();
        }
        if (random() % 2 == 0)
            socket->Close();
        // Broken connections may open dialogs, which would otherwise pile up over the 1000 rounds.
        Alert::DestroyAllAlerts();
        StepFrames();
    }

    socket->Close();
    // With only the manager and this test as owners, no thread is left from any round. The login
    // then shows that the socket still works.
    EXPECT_TRUE(StepUntil([&] { return socket.use_count() == 2; }));
    LogIn();
}

TEST_F(Sockets, TheProcessExitsCleanlyWhileItsThreadsAreBusy)
{
    // Starts the child by running the test program again, since a fork of a process with running
    // threads would copy only the calling one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quit = [&] {
        // Static, because std::exit doesn't destroy locals, and the threads may still be using
        // these objects while the process ends.
        static std::atomic<int> seen = 0;
        MessageHandler::OnGame = [](const auto&, const auto&) { ++seen; };
        static const GameServer flooding(0, [](Peer& peer, const Packet&) {
            while (peer.SendBytes(Wire::EncodeFrame(1, 1100, ""))) {
            }
            return true;
        });
        Socket()->Connect(
            "127.0.0.1", flooding.Port(), [] { Socket()->OnHeartBeatPush(); }, nullptr);
        // Leaves a second thread stuck inside a lookup at the moment of the exit.
        holdLookups = true;
        ZPSocketManager::Instance()->CreateScoket()->Connect("pair.test", Server->Port(), nullptr, nullptr);
        // Without a flood under way the exit would prove nothing, so the child then ends with a
        // failure.
        if (!StepUntil([] { return seen > 100; }))
            std::abort();

        // Stands for any static object that is made after the threads have started.
        std::atexit([] {
            if (Socket()->IsConnected())
                std::abort();
        });
        std::exit(0);
    };
    EXPECT_EXIT(quit(), ExitedWithCode(0), "");
}

} // namespace
} // namespace Zeph::Testing
