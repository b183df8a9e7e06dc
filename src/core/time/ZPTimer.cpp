/*
 * Measures the time since a stored start and moves that start forward by what a successful
 * question uses up, rather than to the present.
 */
#include "core/time/ZPTimer.h"

#include "base/Numeric.h"
#include "engine/host/Time.h"

namespace Zeph {

bool ZPTimer::Second(int sec)
{
    _deltaTime = 0;
    const std::optional<float> elapsed = Elapsed();
    if (!elapsed || *elapsed < static_cast<float>(sec))
        return false;
    // With 3.4 seconds elapsed, Second(1) uses up 3 and leaves 0.4, whereas AnyTime(1) would
    // answer true on three calls in a row.
    _deltaTime = FloorToInt(*elapsed);
    *_lastTime += static_cast<float>(_deltaTime);
    return true;
}

bool ZPTimer::AnyTime(float sec)
{
    const std::optional<float> elapsed = Elapsed();
    const bool passed = elapsed && *elapsed >= sec;
    if (passed)
        *_lastTime += sec;
    return passed;
}

void ZPTimer::Clear()
{
    _deltaTime = 0;
    _lastTime.reset();
}

std::optional<float> ZPTimer::Elapsed()
{
    const float now = _mode == 1 ? Engine::Time::Now() : Engine::Time::RealtimeSinceStartup();
    if (_lastTime)
        return now - *_lastTime;
    _lastTime = now;
    return std::nullopt;
}

} // namespace Zeph
