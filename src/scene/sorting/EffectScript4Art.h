#pragma once

#include "scene/sorting/EffectExtension.h"

namespace Zeph {

/// Lifts the active renderers on and below its object just above the enclosing canvas, when it starts and whenever it
/// is enabled.
class EffectScript4Art final : public Engine::Component {
protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply()
    {
        if (const std::optional<int> order = EffectExtension::OrderAboveCanvas(GetSceneObject()))
            EffectExtension::SetSortingOrderToActiveChildren(GetSceneObject(), *order);
    }
};

} // namespace Zeph
