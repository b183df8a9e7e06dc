#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/RenderState.h"

namespace Zeph::Engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class Shader;
class Texture;

/// One draw call. What it points to must live until the pass is over; no game code runs in between.
struct DrawCommand {
    Engine::Mesh* Mesh = nullptr;
    /// The range of the mesh's indices, cut to those that exist.
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = UINT32_MAX;
    /// Pairs of indices make lines instead of triples making triangles.
    bool Lines = false;
    const Engine::Material* Material = nullptr;
    /// Overrides "_MainTex" when set.
    Texture* MainTexture = nullptr;
    /// Overrides the material's values when set.
    const MaterialPropertyBlock* Properties = nullptr;
    /// Every camera, and the overlay, starts with a stencil buffer of zeros.
    StencilState Stencil;
    Matrix4 ObjectToWorld{1.0f};
    int SortingOrder = 0;
    /// Counts as transparent whatever the material's queue, so that commands with one sorting order and one matrix
    /// are drawn in the order in which they were added.
    bool KeepOrder = false;
};

/// Draws one pass of a command into the device's current target, with `replacement` instead of the material's shader
/// when one is given. A command whose shader is gone or broken draws nothing.
void Execute(const DrawCommand& command, const Matrix4& worldToClip, int pass = 0, Shader* replacement = nullptr);

} // namespace Zeph::Engine
