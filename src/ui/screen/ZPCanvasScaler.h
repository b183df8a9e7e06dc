#pragma once

#include "engine/canvas/CanvasScaler.h"

namespace Zeph {

/// A canvas scaler that sets itself, when it is created, to the design size that fits this screen. Main thread only.
class ZPCanvasScaler final : public Engine::CanvasScaler {
public:
    /// Sets the scaler for the screen as it is classified now. The canvas follows at its next fit.
    void Adapt();

protected:
    void Awake() override;
};

} // namespace Zeph
