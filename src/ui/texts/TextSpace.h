#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph {

/// Adds a gap between the letters of the text on its object, counting afresh after each line feed. It disables an
/// outline on that object.
class TextSpace final : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    /// In the text's local units.
    float _textSpacing = 1;
};

} // namespace Zeph
