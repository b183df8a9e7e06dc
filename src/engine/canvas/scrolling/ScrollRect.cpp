#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph::Engine {
namespace {

/// Padding the content to the view's size may leave this much by rounding.
constexpr float Rounding = 0.001f;

} // namespace

float ScrollRect::ReadNormalized(int axis) const
{
    if (Hidden(axis) <= Rounding)
        return Passed(axis) > Rounding ? 1 : 0;
    return Passed(axis) / Hidden(axis);
}

float ScrollRect::DistanceTo(int axis, float normalized) const
{
    return Passed(axis) - normalized * Hidden(axis);
}

} // namespace Zeph::Engine
