#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Lifts the canvas on its object, and on request the active renderers on and below it, just above the enclosing
/// canvas, when it starts and whenever it is enabled.
class AddSortingOrder final : public Engine::Component {
protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    friend struct SceneBindings;

    void Apply();

    bool _applyToChildren = false;
};

} // namespace Zeph
