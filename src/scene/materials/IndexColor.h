#pragma once

#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/texture/Texture2D.h"

namespace Zeph {

/// Gives one renderer a palette of 1024 colours, as the 32 x 32 texture "_IndexTex", without copying its material.
/// It does nothing when the renderer is not set or its material has no such property.
class IndexColor final : public Engine::Component {
public:
    /// All the changes of a frame are uploaded together, late in that frame.
    void SetColor(int index, Engine::Color color);

    Engine::Ref<Engine::MeshRenderer> Renderer;
    /// Scenes store it; nothing reads it.
    int Index = 0;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Texture2D> _texture;
    bool _changed = false;
};

} // namespace Zeph
