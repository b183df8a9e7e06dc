#pragma once

#include <optional>

namespace Zeph {

/// A timer that its owner polls. The first question starts it and answers false. What is left over of a period counts
/// towards the next, so it does not drift. Main thread only.
class ZPTimer {
public:
    /// Mode 1 measures scaled game time, any other real time.
    explicit ZPTimer(int mode = 0) : _mode(mode) {}

    /// The whole seconds that the last call of Second used up.
    int DeltaTime() const { return _deltaTime; }

    /// Whether `sec` seconds have passed; if so, uses up every whole second that has.
    bool Second(int sec);
    bool PerSecond() { return Second(1); }
    /// Whether `sec` seconds have passed; if so, uses up exactly that many.
    bool AnyTime(float sec);
    void Clear();

private:
    /// Nothing when this call started the timer.
    std::optional<float> Elapsed();

    int _mode;
    std::optional<float> _lastTime;
    int _deltaTime = 0;
};

} // namespace Zeph
