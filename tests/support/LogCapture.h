#pragma once

#include "engine/host/Log.h"

#include <map>

namespace Zeph::Testing {

/// Keeps what the engine log says while it lives, as narrow texts for matchers such as HasSubstr.
class LogCapture {
public:
    LogCapture() { Engine::Log::MessageReceived += _listener; }
    ~LogCapture() { Engine::Log::MessageReceived -= _listener; }

    std::vector<std::string> Messages() const { return TextsOf(Engine::LogType::Log); }
    std::vector<std::string> Warnings() const { return TextsOf(Engine::LogType::Warning); }
    std::vector<std::string> Errors() const { return TextsOf(Engine::LogType::Error); }

private:
    const std::vector<std::string>& TextsOf(Engine::LogType type) const { return _texts[type]; }

    mutable std::map<Engine::LogType, std::vector<std::string>> _texts;
    Engine::LogCallback _listener = [this](const String& text, const String&, Engine::LogType type) {
        _texts[type].push_back(text.ToUtf8());
    };
};

} // namespace Zeph::Testing
