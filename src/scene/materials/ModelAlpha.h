#pragma once

#include "engine/object/Component.h"
#include "engine/render/material/Material.h"

namespace Zeph {

/// Switches how the mesh renderer on its object blends, and sets its alpha. It works on the renderer's own copies of
/// its materials, and starts them in `Fade`.
class ModelAlpha final : public Engine::Component {
public:
    enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

    /// Depth is written in every mode. An undefined mode changes nothing.
    static void SetMaterialRenderingMode(const Engine::Ref<Engine::Material>& material, RenderingMode renderingMode);

    /// Skips a material that lacks "_SrcBlend" or "_DstBlend".
    void SwitchRenderingMode(RenderingMode mode);

    /// Skips a material that lacks "_Color".
    void SetAlpha(float alpha);

protected:
    void Awake() override { SwitchRenderingMode(RenderingMode::Fade); }

private:
    friend struct SceneBindings;

    const std::vector<Engine::Ref<Engine::Material>>& Materials();

    /// Whether switching the mode also sets the alpha to `_initAlpha`.
    bool _enableInit = false;
    float _initAlpha = 0;
};

} // namespace Zeph
