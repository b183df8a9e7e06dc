#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture2D.h"

namespace Zeph {

/// Carries a template's baked lightmaps. When created it adds those that the scene lacks to the scene's list, and
/// points the template's renderers at their places in it.
class PrefabLightmapData final : public Engine::Component {
public:
    struct RendererInfo {
        Engine::Ref<Engine::Renderer> renderer;
        /// Into `m_Lightmaps`.
        int lightmapIndex = 0;
        Engine::Vector4 lightmapOffsetScale{0.0f};
    };

protected:
    void Awake() override;

private:
    friend struct SceneBindings;

    void CheckData();

    std::vector<RendererInfo> m_RendererInfo;
    std::vector<Engine::Ref<Engine::Texture2D>> m_Lightmaps;
    /// The directional lightmap of each colour lightmap.
    std::vector<Engine::Ref<Engine::Texture2D>> m_Lightmaps2;
};

} // namespace Zeph
