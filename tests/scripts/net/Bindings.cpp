/*
 * Binds "NetHost", through which scripts set up the UI and the net, act as the game server towards
 * a connected client, start a web server and look at dialogs. The game server is made on first use
 * and shared by the port, send and hang-up calls.
 */
#include "scripts/support/ScriptTest.h"
#include "support/HttpServer.h"
#include "support/net/NetTest.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/AlertError.h"

namespace Zeph::Testing {
namespace {

// Made by the first call and kept until the process ends, so a port that was read stays that of
// the server that later sends.
DevServer::GameServer& Server()
{
    static DevServer::GameServer server;
    return server;
}

/// Answers with the target, or with the form's section "who".
std::string StartWebServer()
{
    // Static, so that it goes on answering after this function has returned.
    static HttpServer server;
    server.On("/page", [](HttpRequest request) {
        return HttpResponse{.Body = request.Method == "POST" ? request.Form["who"].Content : request.Target};
    });
    return server.Url("/page");
}

const bool Added = AddScriptBindings([](Engine::Registry& registry) {
    registry.Static("NetHost")
        .Method("SetUp",
            [] {
                SetUpUi();
                SetUpNet();
            })
        .Property("Port", [] { return Server().Port(); })
        .Method("Send",
            [](int index, int opcode, const std::string& body) {
                // Talks to the first peer only, so a client must have connected before. The body
                // goes out as it is for opcode 2013 and is wrapped by Wire::Text for the others.
                Server().Peers().at(0)->SendBytes(
                    DevServer::Wire::EncodeFrame(index, opcode, opcode == 2013 ? body : DevServer::Wire::Text(body)));
            },
            {"index", "opcode", "body"})
        .Method("HangUp", [] { Server().Peers().at(0)->Close(); })
        .Method("StartWebServer", StartWebServer)
        .Method("DialogTexts", DialogTexts)
        .Method("ConfirmDialog", ConfirmDialog)
        .Method("ErrorDialogCount", [] { return static_cast<int>(OpenDialogs<AlertError>().size()); });
});

} // namespace
} // namespace Zeph::Testing
