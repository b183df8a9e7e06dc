#pragma once

#include "engine/object/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/material/Material.h"

namespace Zeph::Engine {

/// Casts a picture along its object's forward axis, by drawing every opaque renderer once more with its material.
///
/// The material's shader gets the rows of the projection as the vectors "_ProjectorX", "_ProjectorY", "_ProjectorZ" and
/// "_ProjectorW": for a world position p, x, y and z each lie between -w and w inside the projector's view.
class Projector final : public Component, public Drawable {
public:
    Ref<Material> ProjectedMaterial;
    bool Orthographic = false;
    float OrthographicSize = 5;
    float FieldOfView = 60;
    float AspectRatio = 1;
    float NearClipPlane = 0.1f;
    float FarClipPlane = 100;
    /// One bit for each layer that does not receive the picture.
    int IgnoreLayers = 0;

protected:
    void OnEnable() override { SetDrawn(true); }
    void OnDisable() override { SetDrawn(false); }

private:
    void Submit(DrawQueue& queue) override;
    void UpdateProjection();

    MaterialPropertyBlock _projection;
};

} // namespace Zeph::Engine
