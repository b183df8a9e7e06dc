#pragma once

#include "engine/input/events/Raycaster.h"

namespace Zeph::Engine {

/// Makes the graphics of the canvas on its object answer to pointers. A nested canvas that overrides the sorting
/// needs one of its own.
class GraphicRaycaster final : public Raycaster {
protected:
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override;
};

} // namespace Zeph::Engine
