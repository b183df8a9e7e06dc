#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace Zeph {

/// Colours a graphic by height, from its lowest vertex to its highest. A mesh of one height takes the bottom colour.
///
/// In a mesh of quads each pair of vertices takes the first one's colour: right for text, but sideways for an image.
class Gradient final : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    Engine::Color32 TopColor{255, 255, 255, 255};
    Engine::Color32 BottomColor{0, 0, 0, 255};

private:
    /// Each run of `runLength` vertices goes by the height of its first.
    void Paint(std::span<Engine::Vertex> vertices, size_t runLength) const;
};

} // namespace Zeph
