#pragma once

#include "engine/render/Camera.h"
#include "engine/render/renderers/Projector.h"

namespace Zeph {

/// A projected shadow: late in each frame a hidden camera draws what it sees with one shader into its target texture,
/// which the projector's material casts as "_ShadowTex".
class _shadow final : public Engine::Component {
public:
    Engine::Ref<Engine::Projector> proj;
    Engine::Ref<Engine::Camera> projCam;
    Engine::Ref<Engine::Shader> shadowShader;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace Zeph
