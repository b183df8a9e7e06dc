#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Gives its object a fixed sorting order when it starts.
class UIDepth final : public Engine::Component {
public:
    int order = 8;
    /// Whether the order goes to a canvas of the object's own, added when missing, or to the renderers on and below it.
    bool isUI = false;

protected:
    void Start() override;
};

} // namespace Zeph
