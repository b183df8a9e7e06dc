#pragma once

#include <utility>

namespace Zeph {

/// Turns the x positions of a drag into degrees.
class DragTurn {
public:
    /// Makes the next position the first of a drag.
    void Reset() { _lastX = Unknown; }

    /// The turn from the last position to this one; 0 for the first.
    float MoveTo(float x)
    {
        const float last = std::exchange(_lastX, x);
        return last == Unknown ? 0 : (x - last) * DegreesPerPixel;
    }

private:
    static constexpr float Unknown = -1;
    static constexpr float DegreesPerPixel = 0.25f;

    float _lastX = Unknown;
};

} // namespace Zeph
