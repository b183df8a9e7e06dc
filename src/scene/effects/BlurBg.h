#pragma once

#include "engine/canvas/graphics/RawImage.h"
#include "scene/effects/BlurEffect.h"

namespace Zeph {

/// Shows the blurred capture of a `BlurEffect` in a raw image while it is enabled.
class BlurBg final : public Engine::Component {
public:
    /// Activates or deactivates its own object.
    void SetVisible(bool visible);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct SceneBindings;

    Engine::Ref<BlurEffect> _blurEffect;
    Engine::Ref<Engine::RawImage> _bgRawImage;
};

} // namespace Zeph
