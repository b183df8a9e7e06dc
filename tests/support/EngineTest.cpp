/*
 * Drives the engine by hand in steps of FrameTime and collects what it logs during a test. The
 * constructor prepares bindings, paths and the log listener; TakeLog then hands out the collected
 * entries by type and forgets them.
 */
#include "support/EngineTest.h"

#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/object/Bindings.h"
#include "engine/reflect/Registry.h"

#include <cmath>
#include <thread>

namespace Zeph::Testing {

using namespace Engine;

void StepFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Frame::Step(FrameTime);
}

void StepSeconds(double seconds)
{
    // The small deduction absorbs rounding: half a second is 30 frames, and a quotient a hair
    // above 30 must not become 31.
    StepFrames(static_cast<int>(std::ceil(seconds / FrameTime - 1e-4)));
}

bool StepUntil(const Func<bool>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        StepFrames();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

EngineTest::EngineTest()
    : _listener([this](const String& text, const String&, LogType type) { _log.emplace_back(type, text); })
{
    Registry::Global().Include(RegisterObjectBindings);
    Application::SetWritablePath(Writable.Path());
    Application::SetReadOnlyPath(ReadOnly.Path());
    Log::MessageReceived += _listener;
}

EngineTest::~EngineTest()
{
    // This comes before unsubscribing, because TakeLog delivers queued messages, which still have
    // to reach the listener.
    EXPECT_THAT(TakeLog(LogType::Exception), testing::IsEmpty());
    Log::MessageReceived -= _listener;
}

std::vector<String> EngineTest::TakeLog(LogType type)
{
    Log::DeliverQueued();
    std::vector<String> texts;
    for (const auto& [entryType, text] : _log) {
        if (entryType == type)
            texts.push_back(text);
    }
    std::erase_if(_log, [&](const auto& entry) { return entry.first == type; });
    return texts;
}

} // namespace Zeph::Testing
