#pragma once

#include "engine/host/Log.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph::Testing {

constexpr double FrameTime = 1.0 / 60;

void StepFrames(int count = 1);
/// Steps as many frames as it takes for that much time to pass.
void StepSeconds(double seconds);
/// Steps frames until `condition` holds, giving other threads time. False when it does not within 20 real seconds.
[[nodiscard]] bool StepUntil(const Func<bool>& condition);

/// An engine with the object model registered and two empty directories of its own. A test fails when it leaves an
/// exception in the log that it has not taken.
class EngineTest : public testing::Test {
public:
    /// The texts logged with that type since they were last taken.
    std::vector<String> TakeLog(Engine::LogType type);

    const TempDir Writable;
    const TempDir ReadOnly;

protected:
    EngineTest();
    ~EngineTest() override;

private:
    std::vector<std::pair<Engine::LogType, String>> _log;
    Engine::LogCallback _listener;
};

} // namespace Zeph::Testing
