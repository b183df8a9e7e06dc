#pragma once

#include "engine/canvas/scrolling/Scroller.h"

namespace Zeph::Engine {

/// The ordinary scroll view. At the normalized position (0, 0) it shows the content's bottom-left corner.
class ScrollRect : public Scroller {
protected:
    float ReadNormalized(int axis) const override;
    float DistanceTo(int axis, float normalized) const override;

private:
    /// How much of the content is out of view, and how much of that lies before the view.
    float Hidden(int axis) const { return (ContentBounds().Size() - ViewBounds().Size())[axis]; }
    float Passed(int axis) const { return (ViewBounds().Min() - ContentBounds().Min())[axis]; }
};

} // namespace Zeph::Engine
