/*
 * Measures socket round trips and bulk receiving twice, once through a bare TcpConnection and once
 * through ZPSocketManager and BaseRpc, so that the ratio shows what framing, ciphering and
 * dispatch cost. Answers and Burst encode the replies beforehand, and CannedServer plays them back
 * on its own thread over loopback. ExchangeRaw and ExchangeFramed each connect to such a server
 * and send the next request only after the previous answer is complete. The goals at the end
 * compare the two paths and limit allocations per message.
 */
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/IpAddress.h"
#include "net/socket/TcpConnection.h"
#include "net/socket/ZPSocketManager.h"
#include "support/Goals.h"
#include "support/net/NetTest.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace Zeph {
namespace {

using namespace DevServer;

constexpr int FramesPerBurst = 64;

/// Answers each read of its one client with the next of some prepared replies, so that the figures are the client's.
class CannedServer {
public:
    // The address starts with port 0, so the kernel picks a free port, and getsockname writes it
    // back into `_address` for Port. Listening begins before the thread starts, so a client may
    // connect at once: the kernel queues it until Serve accepts.
    explicit CannedServer(std::vector<std::string> replies) : _listener(socket(AF_INET, SOCK_STREAM, 0))
    {
        auto* generic = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        if (bind(_listener, generic, size) != 0 || listen(_listener, 1) != 0 ||
            getsockname(_listener, generic, &size) != 0)
            throw std::system_error(errno, std::system_category());
        _thread = std::jthread([this, replies = std::move(replies)] { Serve(replies); });
    }

    int Port() const { return ntohs(_address.sin_port); }

private:
    // Runs until the client closes its end, which makes recv return 0. The jthread's destructor
    // joins this thread, so the client has to be closed before the server is destroyed:
    // ExchangeRaw declares its connection after the server, and ExchangeFramed calls Close.
    void Serve(const std::vector<std::string>& replies) const
    {
        const int client = accept(_listener, nullptr, nullptr);
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        char request[256];
        // One successful recv counts as one request, whatever its length. This pairs requests with
        // replies because a request is short and the client waits for its answer before it sends
        // again.
        for (size_t i = 0; recv(client, request, sizeof request, 0) > 0; i = (i + 1) % replies.size())
            send(client, replies[i].data(), replies[i].size(), MSG_NOSIGNAL);
        close(client);
        close(_listener);
    }

    int _listener;
    sockaddr_in _address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread _thread;
};

std::vector<std::string> Answers()
{
    Testing::LoadSettings();
    std::vector<std::string> answers;
    // Gives indices 1 to 2047, one per reply. The server then starts over, so the 2048th request
    // is answered with index 1 again.
    for (int index = 1; index < 2048; ++index)
        answers.push_back(Wire::EncodeFrame(index, Opcode::Recv::GAME, Wire::Text("[1,2,3]"), Framing::Enciphered));
    return answers;
}

std::vector<std::string> Burst()
{
    Testing::LoadSettings();
    std::string burst;
    // 64 frames of 64 KB make 4 MB of payload, joined into a single reply so that one request
    // releases the whole burst.
    for (int i = 0; i < FramesPerBurst; ++i)
        burst += Wire::EncodeFrame(0, Opcode::Recv::GAME_BINARY, std::string(64 << 10, 'x'), Framing::Enciphered);
    return {burst};
}

/// Bare `send` and `recv` on one thread, with the client's socket options.
void ExchangeRaw(benchmark::State& state, const std::vector<std::string>& replies)
{
    const CannedServer server(replies);
    TcpConnection connection;
    connection.Connect(IpAddress::Resolve("127.0.0.1").at(0), server.Port());
    Bytes buffer(2 * NetworkConfig::RECV_BUF_SIZE);
    for (auto _ : state) {
        connection.Send(AsBytes("a request of about the same size.."), 0);
        // TCP may deliver a reply in pieces, so this reads until the size of the first reply is
        // reached. The replies of a set therefore need to be equally long.
        for (size_t count = 0; count < replies[0].size();)
            count += connection.Receive(buffer);
    }
}

/// Runs `request` and waits until it has raised the counter by `answers`. The wait spins, as a game's main thread is
/// busy, not asleep, when an answer arrives.
template <class Request>
void ExchangeFramed(benchmark::State& state, const std::vector<std::string>& replies, int answers, Request request)
{
    if (!ZPSocketManager::Instance())
        Engine::SceneObject::Create("Main")->AddComponent<ZPSocketManager>();
    BaseRpc::Clear();
    BaseRpc::AddReqList(0);
    BaseRpc::SetGameLogined(true);

    const CannedServer server(replies);
    const auto socket = ZPSocketManager::Instance()->DefaultSocket();
    socket->Connect("127.0.0.1", server.Port(), nullptr, nullptr);
    while (!socket->IsConnected())
        std::this_thread::yield();

    // Atomic because the answers are counted down on the receiving thread while this one spins. It
    // is set before the request goes out, since an answer may arrive before `request` returns.
    std::atomic<int> missing = 0;
    const MessageCallback count = [&](const auto&, const auto&) { --missing; };
    const auto exchange = [&] {
        missing = answers;
        request(count);
        while (missing > 0)
            std::this_thread::yield();
    };
    // One exchange before the counter exists keeps first-use allocations out of the figure.
    exchange();
    const Testing::AllocationCounter counter;
    for (auto _ : state)
        exchange();
    // Subtracting this thread's own count leaves what the other threads allocated, so the cost of
    // sending is not included.
    const auto onReceiveThread = static_cast<double>(counter.CountOfAllThreads() - counter.Count());
    state.counters["allocations/message"] = onReceiveThread / static_cast<double>(state.iterations() * answers);
    socket->Close();
}

void RawRoundTrip(benchmark::State& state)
{
    ExchangeRaw(state, Answers());
}

void RequestRoundTrip(benchmark::State& state)
{
    MessageHandler::OnGame = BaseRpc::OnGame;
    // The reply passes through BaseRpc::OnGame to the callback given to Send, so one answer lowers
    // the counter by one.
    ExchangeFramed(state, Answers(), 1, [](const MessageCallback& count) { BaseRpc::Send("echo", "[1,2,3]", count); });
}

void RawReceive(benchmark::State& state)
{
    ExchangeRaw(state, Burst());
}

void EncipheredReceive(benchmark::State& state)
{
    ExchangeFramed(state, Burst(), FramesPerBurst, [](const MessageCallback& count) {
        // The counting callback takes the place of BaseRpc::OnGame here, so the frames are counted
        // as they are dispatched, without being matched to a request.
        MessageHandler::OnGame = count;
        BaseRpc::Send("burst");
    });
}

BENCHMARK(RawRoundTrip)->UseRealTime();
BENCHMARK(RequestRoundTrip)->UseRealTime();
BENCHMARK(RawReceive)->UseRealTime();
BENCHMARK(EncipheredReceive)->UseRealTime();

// The goal functions return true whatever they are given, so the chain is never cut short and all
// four goals are registered before main.
const bool goals = Bench::RatioGoal("RequestRoundTrip", "RawRoundTrip", 1.5) &&
    Bench::RatioGoal("EncipheredReceive", "RawReceive", 2) &&
    Bench::CounterGoal("RequestRoundTrip", "allocations/message", 1) &&
    Bench::CounterGoal("EncipheredReceive", "allocations/message", 1);

} // namespace
} // namespace Zeph
