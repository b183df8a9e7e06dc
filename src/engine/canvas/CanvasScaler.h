#pragma once

#include "engine/canvas/UIBehaviour.h"
#include "engine/math/Rect.h"

namespace Zeph::Engine {

/// Chooses the scale factor of the root canvas on its object. A change of the settings shows with the next frame.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// Pixels to the unit for a canvas of that size in pixels.
    float ScaleFor(Vector2 pixels) const;

    /// The part of the screen, in pixels, that a canvas in the overlay covers: all of it, unless a scaler that knows
    /// of a letterbox says otherwise.
    virtual Rect OverlayArea(Vector2 screen) const { return {0, 0, screen.x, screen.y}; }

    ScaleMode UiScaleMode = ScaleMode::ConstantPixelSize;
    /// The factor in `ConstantPixelSize` mode.
    float ScaleFactor = 1;
    Vector2 ReferenceResolution{800, 600};
    /// 0 keeps the reference width, 1 the reference height; values between blend the two factors geometrically.
    float MatchWidthOrHeight = 0;

protected:
    void OnEnable() override;
};

} // namespace Zeph::Engine
