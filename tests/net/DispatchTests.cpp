/*
 * Checks what becomes of a received message: which handler gets it, on which thread, and what the
 * player sees when that fails. A test peer sends frames over a real connection, and Flush comes
 * before the results are looked at. Failures turn up as dialogs and log entries, and later
 * messages must still get through.
 */
#include "base/Error.h"
#include "engine/host/Application.h"
#include "net/rpc/BaseRpc.h"
#include "net/rpc/MessageHandler.h"
#include "net/socket/ZPSocketManager.h"
#include "support/net/NetTest.h"
#include "ui/dialogs/AlertError.h"

namespace Zeph::Testing {
namespace {

using namespace testing;
using namespace DevServer;

using Dispatch = NetTest;

TEST_F(Dispatch, RoutesByTheOpcodeModuloTenThousand)
{
    std::vector<std::string> onMainThread;
    std::vector<std::string> onReceiveThread;
    // Sorts the calls by thread. The order between the two lists is left open, since the threads
    // run independently.
    const auto note = [&](const char* handler, const std::optional<String>& text) {
        auto& events = Engine::Application::IsMainThread() ? onMainThread : onReceiveThread;
        events.push_back(Format("{0} {1}", handler, text.value_or("null")).ToUtf8());
    };
    MessageHandler::OnGame = [&](const auto&, const NetMessage& message) { note("game", message.JsonString); };
    MessageHandler::OnError = [&](const auto&, const NetMessage& message) { note("error", message.JsonString); };
    MessageHandler::OnChat = [&](const auto& text) { note("chat", text); };
    MessageHandler::OnUserPush = [&](const auto& text) { note("user", text); };
    MessageHandler::OnSystemPush = [&](const auto& text) { note("system", text); };
    MessageHandler::OnGamePush = [&](const auto&, int opcode, const auto&) { note("push", ToString(opcode)); };
    MessageHandler::OnBinaryPush = [&](const auto& bytes) { note("binary", bytes ? ToString(bytes->size()) : "none"); };

    const auto peer = Connect();
    // The remainder keeps its sign in C++, so -1100 does not become 1100 and ends as undefined.
    for (const int opcode :
        {1010, 11100, 1101, 11101, 1000, 1021, 2011, 12012, 2013, 12013, 2010, 12999, 1002, 3000, -1100})
        peer->SendText(1, opcode, std::to_string(opcode));
    Flush(*peer);
    // The remainder picks the handler, but the full opcode decides how the body is read: 1101
    // carries raw bytes and so has no text, while 11101 has one.
    EXPECT_THAT(onReceiveThread, ElementsAre("game 1010", "game 11100", "game null", "game 11101", "error 1000"));
    // The 8 bytes of 2013 are a length of 4 and the four digits. For 12013 the body was read as
    // text, which leaves no bytes to hand over.
    EXPECT_THAT(onMainThread,
        ElementsAre("chat 1021", "user 2011", "system 12012", "binary 8", "binary none", "push 2010", "push 12999"));
    EXPECT_THAT(
        DialogTexts(), ElementsAre("[socket_0]undefined opcode: 1002", EndsWith(": 3000"), EndsWith(": -1100")));
}

TEST_F(Dispatch, AFailureCostsOnlyItsOwnMessage)
{
    MessageHandler::Clear();
    std::vector<std::optional<String>> lines;
    MessageHandler::OnChat = [&](const auto& text) { lines.push_back(text); };
    const auto peer = Connect();
    // Sent in one piece, so the chat message at the end arrives right behind the failures. Clear
    // has left no game handler for 1100, and x in the body of 2000 is no number.
    peer->SendBytes(Wire::EncodeFrame(1, 1100, "") + Wire::EncodeFrame(0, 2000, Wire::Text("[x]")) +
        Wire::EncodeFrame(1, 1000, "") + Wire::EncodeFrame(0, 2011, "") + Wire::EncodeFrame(0, 1021, Wire::Int(9)));
    Flush(*peer);

    const auto errors = OpenDialogs<AlertError>();
    ASSERT_THAT(errors, SizeIs(2));
    EXPECT_THAT(
        errors[0]->AlertText->GetText().ToUtf8(), HasSubstr("There is not a handler to handle socket OnGameMessage!"));
    EXPECT_THAT(DialogTexts(), ElementsAre(HasSubstr("A text of 9 bytes")));
    // The body promises 9 bytes and holds none. That opens a plain dialog, and the handler still
    // runs, with null.
    EXPECT_THAT(lines, ElementsAre(std::nullopt));
    // Logged too, each once.
    EXPECT_THAT(TakeLog(Engine::LogType::Exception),
        ElementsAre("Exception: There is not a handler to handle socket OnGameMessage!",
            "FormatException: Input string was not in a correct format."));
}

TEST_F(Dispatch, OnlyAnAccountConflictRunsOnErrorPushAndHangsUpQuietly)
{
    int confirmed = 0;
    MessageHandler::OnErrorPush = [&] { ++confirmed; };
    const auto peer = LogIn("Ada");
    peer->SendText(0, 2000, R"([-9,"{\"text\":\"{0} fell\",\"args\":[\"Wall\"]}"])");
    Flush(*peer);
    ASSERT_THAT(DialogTexts(), ElementsAre("Wall fell"));
    ConfirmDialog();
    EXPECT_EQ(confirmed, 0);

    // A second login as Ada, over another socket, makes the server report the conflict on the
    // first one and end it. One dialog must follow, with no extra one for the lost connection.
    Connect(ZPSocketManager::Instance()->CreateScoket());
    BaseRpc::AddReqList(1);
    BaseRpc::Send("login", R"({"name":"Ada"})", nullptr, false, false, Opcode::Send::LOGIN, 1);
    ASSERT_TRUE(StepUntil([] { return !Socket()->IsOpen(); }));
    ASSERT_THAT(DialogTexts(), ElementsAre("This account has logged in elsewhere."));
    ConfirmDialog();
    EXPECT_EQ(confirmed, 1);
}

TEST(ErrorText, IsCutIntoCodeAndData)
{
    // The data is what follows the first comma once the last character is gone, less a pair of
    // enclosing quotes. So "[1," loses its comma and comes back as "[1", and a lone quote stays.
    // Escapes are kept as they are.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"([-7,"a,\"b"])", -7, R"(a,\"b)"},
        {R"([12,{"text":"x"}])", 12, R"({"text":"x"})"},
        {"[-5]", -5, "[-5"},
        {R"([1,"])", 1, "\""},
        {"[1,", 1, "[1"},
    };
    for (const auto& [text, code, data] : cases) {
        EXPECT_EQ(BaseRpc::GetResultCode(text), code) << text;
        EXPECT_EQ(BaseRpc::GetData(text), data) << text;
    }
    EXPECT_THROW(BaseRpc::GetResultCode(""), FormatError);
    EXPECT_THROW(BaseRpc::GetData(""), Error);
}

} // namespace
} // namespace Zeph::Testing
