#pragma once

#include "engine/input/events/EventData.h"
#include "engine/object/Component.h"

#include <vector>

namespace Zeph::Engine {

/// A component that tells the event system, while it is enabled, which of its objects lie under a screen point.
/// Main thread only.
class Raycaster : public Component {
public:
    /// Replaces `results` by the hits of every enabled raycaster, the top-most first.
    static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Appends the hits, in any order.
    virtual void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) = 0;
};

} // namespace Zeph::Engine
