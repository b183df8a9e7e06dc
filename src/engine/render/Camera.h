#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Component.h"
#include "engine/render/Projection.h"
#include "engine/render/texture/RenderTexture.h"

namespace Zeph::Engine {

class Shader;

/// Depth and stencil are cleared in either case.
enum class CameraClearFlags { SolidColor, Depth };

/// Draws what lies along its object's forward axis into the screen or a texture, once a frame while it is enabled.
/// Screen points are in pixels from the bottom-left corner, with the distance in front of the camera as z.
class Camera final : public Component {
public:
    /// The enabled cameras in drawing order: those with a target texture first, and then by `Depth`.
    static std::span<const Ref<Camera>> All();

    /// The first enabled camera that has `IsMain` set, or none.
    static Ref<Camera> Main();

    /// Width over height; that of the viewport until a value is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    /// The viewport in whole pixels of the screen or the target texture.
    Rect PixelRect() const;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (CullingMask >> layer & 1); }

    Matrix4 WorldToViewMatrix() const;
    Projection GetProjection() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;

    /// The ray through a screen point, from the near plane on.
    Ray ScreenPointToRay(Vector2 position) const;

    /// Draws now, enabled or not, and then runs the `ImageEffect` components of its object.
    void Render();

    /// Draws now with `shader` in place of that of every material.
    void RenderWithShader(const Ref<Shader>& shader);

    bool IsMain = false;
    CameraClearFlags ClearFlags = CameraClearFlags::SolidColor;
    Color BackgroundColor{0, 0, 0, 0};
    /// One bit for each layer that is drawn.
    int CullingMask = -1;
    bool Orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float OrthographicSize = 5;
    /// From bottom to top, in degrees.
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    /// Cameras of lower depth draw first.
    float Depth = 0;
    /// The part of the screen or target that is drawn to, from 0 to 1.
    Rect Viewport{0, 0, 1, 1};
    Ref<RenderTexture> TargetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RenderTexture> Target() const;
    PixelArea Area() const;
    void Draw(Shader* replacement);
    void ApplyImageEffects();

    float _aspect = 0;
};

} // namespace Zeph::Engine
