#pragma once

#include "base/Json.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"
#include "support/boot/PatchServer.h"

namespace Zeph::Testing {

/// The real start scene, content and script host on the local platform, against an update service on loopback.
class BootTest : public EngineTest {
protected:
    BootTest();

    /// Packs the content and loads the start scene, with `fields` set on its entry component.
    void Launch(const Json& fields = Json::object());
    /// Steps until the game has logged something, and takes all it has logged.
    std::vector<String> AwaitGame();
    std::vector<String> TakeGameLog();

    /// Steps until a dialog is open. Gives its message, followed by its buttons' captions in brackets.
    std::string AwaitDialog();
    /// `button` is "Ok", "Yes" or "No".
    void Press(const std::string& button);

    std::string WriteData(const std::string& name, const std::string& text) const;
    /// "(none)" for a file that the writable directory lacks.
    std::string ReadData(const std::string& name) const;

    TestContent content;
    PatchServer server;
};

} // namespace Zeph::Testing
