/*
 * Tracks the enabled cameras, converts between world and screen positions, and draws a view with
 * its image effects. OnEnable and OnDisable keep a shared list that All sorts in place and Main
 * searches. Area turns the viewport into pixels of the target, and the conversions, drawing and
 * effects build on it. Draw reuses one static queue, so a draw must finish before another starts.
 */
#include "engine/render/Camera.h"

#include "base/Numeric.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/device/Device.h"
#include "engine/render/texture/TemporaryTexture.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;

// False sorts before true, so a texture camera at depth 5 precedes a screen camera at depth -1.
bool DrawsBefore(const Ref<Camera>& left, const Ref<Camera>& right)
{
    return std::pair(!left->TargetTexture, left->Depth) < std::pair(!right->TargetTexture, right->Depth);
}

// A share of 1.2 on 800 pixels gives 800, and a negative share gives 0.
int ToPixels(float share, int size)
{
    return std::clamp(RoundToInt(share * static_cast<float>(size)), 0, size);
}

} // namespace

std::span<const Ref<Camera>> Camera::All()
{
    // An insertion sort is stable, allocates nothing, and finds the list sorted in nearly every frame.
    for (size_t i = 1; i < enabledCameras.size(); ++i) {
        for (size_t j = i; j > 0 && DrawsBefore(enabledCameras[j], enabledCameras[j - 1]); --j)
            std::swap(enabledCameras[j], enabledCameras[j - 1]);
    }
    // The span views the live list, so enabling or disabling a camera invalidates it.
    return enabledCameras;
}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : enabledCameras) {
        if (camera->IsMain)
            return camera;
    }
    return nullptr;
}

float Camera::Aspect() const
{
    if (_aspect > 0)
        return _aspect;
    const PixelArea area = Area();
    // An empty area yields 1 and avoids dividing by zero.
    return area.Width > 0 && area.Height > 0 ? static_cast<float>(area.Width) / static_cast<float>(area.Height) : 1;
}

Rect Camera::PixelRect() const
{
    const PixelArea area = Area();
    return {static_cast<float>(area.X), static_cast<float>(area.Y), static_cast<float>(area.Width),
        static_cast<float>(area.Height)};
}

Matrix4 Camera::WorldToViewMatrix() const
{
    return WorldToView(*GetTransform());
}

Projection Camera::GetProjection() const
{
    return {Orthographic, OrthographicSize, FieldOfView, Aspect(), NearClipPlane, FarClipPlane};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const
{
    const Vector3 view = WorldToViewMatrix() * Vector4(position, 1);
    // Dividing by the half extents gives -1 to 1 across the view, then 0 to 1; a centered point
    // becomes 0.5, or pixel 400 of 800.
    const Vector2 share = (Vector2(view) / GetProjection().HalfExtents(view.z) + 1.0f) * 0.5f;
    const PixelArea area = Area();
    return {Vector2(area.X, area.Y) + share * Vector2(area.Width, area.Height), view.z};
}

// Here z is the distance in front of the camera. The area must not be empty, since its size is a
// divisor.
Vector3 Camera::ScreenToWorldPoint(Vector3 position) const
{
    const PixelArea area = Area();
    const Vector2 share = (Vector2(position) - Vector2(area.X, area.Y)) / Vector2(area.Width, area.Height);
    const Vector3 view((share * 2.0f - 1.0f) * GetProjection().HalfExtents(position.z), position.z);
    return GetTransform()->Position() + GetTransform()->Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector2 position) const
{
    // The near and far planes must differ, or the direction has no length.
    const Vector3 origin = ScreenToWorldPoint({position, NearClipPlane});
    return {origin, glm::normalize(ScreenToWorldPoint({position, FarClipPlane}) - origin)};
}

void Camera::Render()
{
    Draw(nullptr);
    ApplyImageEffects();
}

void Camera::RenderWithShader(const Ref<Shader>& shader)
{
    // Unlike Render, this applies no image effects.
    Draw(shader.Get());
}

void Camera::OnEnable()
{
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(enabledCameras, Ref<Camera>(this));
}

Ref<RenderTexture> Camera::Target() const
{
    return TargetTexture ? TargetTexture : Graphics::ScreenTarget();
}

PixelArea Camera::Area() const
{
    const int width = TargetTexture ? TargetTexture->Width() : Screen::Width();
    const int height = TargetTexture ? TargetTexture->Height() : Screen::Height();
    const int left = ToPixels(Viewport.x, width);
    const int bottom = ToPixels(Viewport.y, height);
    // Subtracting rounded edges, not rounding the width itself, makes neighboring viewports meet
    // without a gap.
    return {left, bottom, std::max(0, ToPixels(Viewport.x + Viewport.width, width) - left),
        std::max(0, ToPixels(Viewport.y + Viewport.height, height) - bottom)};
}

void Camera::Draw(Shader* replacement)
{
    static DrawQueue queue;
    queue.Begin(this);
    Drawable::SubmitAll(queue);
    Device::Current().SetTarget(Target()->Prepare(), Area());
    // Without a color, the camera can draw over what earlier ones left.
    Device::Current().Clear(ClearFlags == CameraClearFlags::SolidColor ? std::optional(BackgroundColor) : std::nullopt);
    queue.Draw(GetProjection().Matrix() * WorldToViewMatrix(), replacement);
}

void Camera::ApplyImageEffects()
{
    const PixelArea area = Area();
    if (area.Width == 0 || area.Height == 0)
        return;
    const Ref<RenderTexture> target = Target();
    // Each effect's result is copied back to the target, so the next effect starts from it.
    GetSceneObject()->ForEachEnabled<ImageEffect>([&](ImageEffect& effect) {
        const TemporaryTexture source(area.Width, area.Height, target->Format());
        const TemporaryTexture destination(area.Width, area.Height, target->Format());
        Device::Current().Copy(target->Prepare(), area, source->Prepare(), source->Area());
        // Filling the destination first means that an effect that draws nothing leaves the picture
        // unchanged.
        Device::Current().Copy(target->Prepare(), area, destination->Prepare(), destination->Area());
        effect.OnRenderImage(source.Get(), destination.Get());
        Device::Current().Copy(destination->Prepare(), destination->Area(), target->Prepare(), area);
    });
}

} // namespace Zeph::Engine
