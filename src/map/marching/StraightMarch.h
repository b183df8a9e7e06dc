#pragma once

#include "base/Any.h"
#include "engine/math/Vector.h"
#include "engine/object/SceneObject.h"

namespace Zeph {

/// What every mover on a straight line has. Times are seconds on the caller's clock, and progress runs from 0 to 1.
struct StraightMarch {
    /// Scene positions.
    Engine::Vector3 startPos{};
    Engine::Vector3 destPos{};
    double startTime = 0;
    /// The duration. With 0 the mover is never on its way.
    double time = 0;
    /// The progress already made at `startTime`, and how much of it the mover lags behind.
    double rate = 0;
    double delay = 0;
    /// The view, while it is shown.
    Engine::Ref<Engine::SceneObject> obj;

    // Only kept for script code.
    std::optional<String> path;
    double timeScale = 0;
    float rotation = 0;
    int hid = 0;
    std::optional<String> hids;
    int state = 0;
    float length = 0;
    std::optional<String> uname;
    Any item;

    double ProgressAt(double curTime) const { return rate + (curTime - startTime) / time - delay; }

    /// Nothing before the start and after the end.
    std::optional<Engine::Vector3> PositionAt(double progress) const
    {
        if (!(progress >= 0 && progress <= 1))
            return std::nullopt;
        return Between(startPos, destPos, progress);
    }

    /// On the ground, and in doubles up to the result.
    static Engine::Vector3 Between(Engine::Vector3 from, Engine::Vector3 to, double share)
    {
        return {to.x * share + from.x * (1 - share), 0, to.z * share + from.z * (1 - share)};
    }
};

} // namespace Zeph
