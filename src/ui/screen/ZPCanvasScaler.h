#pragma once

#include "engine/canvas/CanvasScaler.h"

namespace Zeph {

/// A canvas scaler that sets itself, when it is created, to the design size that fits this screen. Main thread only.
class ZPCanvasScaler final : public Engine::CanvasScaler {
public:
    /// Sets the scaler for the screen as it is classified now. The canvas follows at its next fit.
    void Adapt();

    /// In the overlay, the canvas covers the part of the screen that the layout is shown in, so that what is anchored
    /// to its edges stays clear of the bars.
    Engine::Rect OverlayArea(Engine::Vector2 screen) const override;

    /// For the canvases of the bars themselves, which cover the whole screen.
    bool CoversMargins = false;

protected:
    void Awake() override;
};

} // namespace Zeph
