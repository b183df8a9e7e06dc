#pragma once

#include "engine/object/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/material/Material.h"

namespace Zeph::Engine {

/// A component that draws one mesh, once with each of its materials, for the cameras that see its object's layer.
class Renderer : public Component, public Drawable {
public:
    /// The first of `SharedMaterials`, or none.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(const Ref<Material>& material);

    /// The materials, each first replaced by a copy that belongs to this renderer and is destroyed with it.
    const std::vector<Ref<Material>>& Materials();

    /// The first of `Materials`, or none.
    Ref<Material> GetMaterial();

    /// Makes `material` the first one, and takes it as this renderer's own without copying or ever destroying it.
    void SetMaterial(const Ref<Material>& material);

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _properties; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _properties = block; }

    /// What the renderer would draw for a camera, without a material; without a mesh when there is nothing.
    DrawCommand Command(const Camera& camera);

    /// The materials as they are, possibly shared with other renderers.
    std::vector<Ref<Material>> SharedMaterials;

    /// Among transparent things, a higher order is drawn on top.
    int SortingOrder = 0;

    /// The entry of `LightmapSettings` that shaders get as "_Lightmap" and "_LightmapDir"; any other number for none.
    int LightmapIndex = -1;

    /// What shaders get as "_LightmapST": the second texture coordinates are scaled by x and y, then moved by z and w.
    Vector4 LightmapScaleOffset{1, 1, 0, 0};

protected:
    explicit Renderer(const Ref<Material>& material) : SharedMaterials{material} {}

    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }
    void OnDestroy() override;

    /// Gives the command its mesh for this camera, or leaves it without one when there is nothing to draw.
    virtual void Describe(DrawCommand& command, const Camera& camera) = 0;

private:
    void Submit(DrawQueue& queue) override;
    void ApplyLightmap();

    MaterialPropertyBlock _properties;
    std::vector<Ref<Material>> _copies;
    Ref<Material> _assigned;
};

} // namespace Zeph::Engine
