#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph {

/// Gives every character of a text a vertical gradient of its own.
class EffectTextGradient final : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    Engine::Color colorTop{1, 0, 0, 1};
    Engine::Color colorBottom{0, 1, 0, 1};
};

} // namespace Zeph
