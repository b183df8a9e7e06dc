/*
 * Loads the settings, starts the game server and then the web service, prints the URL and waits
 * for a stop signal or the end of the input. The settings come first because the game server takes
 * its key from them. Leaving the block stops the web service before the game server.
 */
#include "base/Settings.h"
#include "devserver/game/GameServer.h"
#include "devserver/web/UpdateService.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <limits>

using namespace Zeph;

int main(int argc, char** argv)
{
    std::vector<std::string> settingsFiles;
    std::string patchDir;
    bool untilEof = false;
    uint16_t port = 8470;
    uint16_t gamePort = 8471;
    CLI::App app("Serves a game on loopback, for development, until it is interrupted. Prints the main server's URL.");
    app.add_option("--settings", settingsFiles, "The client's settings; a later file overrides an earlier one")
        ->required();
    app.add_option("--patch", patchDir, "A directory that zeph-pack wrote, to offer as a hot update");
    app.add_flag("--until-eof", untilEof, "End when the standard input does, instead");
    app.add_option("--port", port, "The web services' port; 0 for any free one")->capture_default_str();
    app.add_option("--game-port", gamePort, "The game server's port; 0 for any free one")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        for (const std::string& file : settingsFiles)
            Settings::Load(file);
        const DevServer::GameServer game(gamePort);
        // Passes on the port that was really bound, since gamePort may be 0.
        const DevServer::UpdateService web({.Port = port, .PatchDir = patchDir, .GamePort = game.Port()});
        // The flush lets a parent process that reads a pipe see the URL at once.
        std::cout << web.Url() << std::endl;
        if (untilEof) {
            // Nothing calls sigwait in this mode, so the signals must regain their normal effect,
            // or an interrupt would stay pending.
            pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
            // The maximum count means no limit: this returns only when the input ends.
            std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        } else {
            int signal = 0;
            sigwait(&stopSignals, &signal);
        }
    } catch (const std::exception& exception) {
        std::cerr << "error: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}
