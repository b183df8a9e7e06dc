/*
 * Computes a canvas's scale factor from its pixel size and refits the canvas when enabled.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Canvas.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Zeph::Engine {

float CanvasScaler::ScaleFor(Vector2 pixels) const
{
    if (UiScaleMode != ScaleMode::ScaleWithScreenSize)
        return ScaleFactor;
    const Vector2 factors = pixels / ReferenceResolution;
    const float match = Mathf::Clamp01(MatchWidthOrHeight);
    // 1600x600 pixels against 800x600 give factors 2 and 1; a match of 0.5 yields about 1.41.
    return std::pow(factors.x, 1 - match) * std::pow(factors.y, match);
}

void CanvasScaler::OnEnable()
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->Fit();
}

} // namespace Zeph::Engine
