#pragma once

#include "engine/canvas/effects/Shadow.h"

namespace Zeph {

/// An outline that the material "mat_ui_outline" draws, without copies of the mesh. In tenths, the effect distance's
/// x is how much each quad grows to make room for it, and its y how much the quad's texture area does.
class ShaderOutLine final : public Engine::Shadow, public Engine::IMaterialModifier {
public:
    /// Grows the quads, and gives each vertex its quad's former texture area in Uv1 and Uv2 and the colour in Uv3.
    /// A mesh that is not made of quads stays as it is.
    static void Outline1(Engine::MeshBuilder& vh, Engine::Color effectColor, Engine::Vector2 effectDistance);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    Engine::Ref<Engine::Material> GetModifiedMaterial(const Engine::Ref<Engine::Material>& material) override;

protected:
    void Start() override;
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }

private:
    void SetGraphicDirty() const;
};

} // namespace Zeph
