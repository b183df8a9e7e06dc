#include "base/Settings.h"
#include "devserver/game/GameServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

using namespace Zeph;

int main(int argc, char** argv)
{
    std::vector<std::string> settingsFiles;
    uint16_t gamePort = 8471;
    CLI::App app("Serves a game on loopback, for development, until it is interrupted.");
    app.add_option("--settings", settingsFiles, "The client's settings; a later file overrides an earlier one")
        ->required();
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
        std::cout << "Game server on 127.0.0.1:" << game.Port() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& exception) {
        std::cerr << "error: " << exception.what() << '\n';
        return EXIT_FAILURE;
    }
}
