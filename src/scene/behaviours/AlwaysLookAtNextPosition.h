#pragma once

#include "engine/object/Transform.h"

namespace Zeph {

/// Faces its object in the direction that it travels, and leaves it as it is while it stands still.
class AlwaysLookAtNextPosition final : public Engine::Component {
public:
    /// Measures the next movement from where the object is now.
    void Reset() { _lastPosition = GetTransform()->Position(); }

protected:
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    Engine::Vector3 _lastPosition{0.0f};
};

} // namespace Zeph
