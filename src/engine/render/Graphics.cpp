/*
 * Draws a frame into a texture of the screen's size: a black clear, the cameras, then the overlay
 * on top. `Blit` draws one texture into another with a quad and a material pass, and the capture
 * functions read the screen texture back.
 */
#include "engine/render/Graphics.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/device/Device.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Zeph::Engine::Graphics {
namespace {

constexpr int ScreenDepthBits = 24;

/// Room for overlay graphics that are turned out of the screen's plane.
constexpr float OverlayDepthRange = 10000;

void ClearScreen(const std::optional<Color>& color)
{
    const Ref<RenderTexture> screen = ScreenTarget();
    Device::Current().SetTarget(screen->Prepare(), screen->Area());
    Device::Current().Clear(color);
}

void RenderCameras()
{
    // An image effect may enable, disable or destroy cameras.
    static std::vector<Ref<Camera>> cameras;
    const std::span<const Ref<Camera>> enabled = Camera::All();
    cameras.assign(enabled.begin(), enabled.end());
    for (const Ref<Camera>& camera : cameras) {
        // Skips a camera that an earlier one has destroyed or disabled in this frame. One that was
        // enabled meanwhile is not in the copied list and waits for the next frame.
        if (camera && camera->IsActiveAndEnabled())
            Log::Guard([&] { camera->Render(); });
    }
}

void RenderOverlay()
{
    static DrawQueue queue;
    queue.Begin(nullptr);
    Drawable::SubmitAll(queue);
    // Without a color the cameras' picture stays. The target is set here, after the cameras,
    // because they may have left another one behind.
    ClearScreen(std::nullopt);
    const Vector2 size(Screen::Width(), Screen::Height());
    // Maps pixels to clip space: on a screen 800 wide, x = 0 goes to -1, 400 to 0 and 800 to 1.
    queue.Draw(glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OverlayDepthRange, OverlayDepthRange));
}

Mesh& FullQuad()
{
    static Ref<Mesh> quad;
    if (!quad) {
        quad = New<Mesh>();
        // These corners are the bounds of clip space, so with the identity matrix that `Blit`
        // passes the quad covers the whole target area.
        quad->SetQuad(Vector2(-1.0f), Vector2(1.0f));
    }
    return *quad;
}

Material& CopyMaterial()
{
    static const Ref<Material> material = New<Material>(Shader::Find("Hidden/Copy"));
    return *material;
}

} // namespace

Ref<RenderTexture> ScreenTarget()
{
    static Ref<RenderTexture> target;
    if (!target || target->Width() != Screen::Width() || target->Height() != Screen::Height())
        target = New<RenderTexture>(Screen::Width(), Screen::Height(), ScreenDepthBits);
    return target;
}

void RenderFrame()
{
    // Gives black to the parts that no camera's viewport covers.
    ClearScreen(Color::Black());
    RenderCameras();
    RenderOverlay();
    RenderTexture::AgeTemporaries();
}

void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material, int pass)
{
    if (source == destination)
        throw ArgumentError("A texture cannot be drawn into itself.");
    const Material& used = material ? *material : CopyMaterial();
    // Both checks come before the target is set, so a refused call leaves the device and
    // `destination` as they were.
    if (pass < 0 || pass >= used.GetShader()->PassCount())
        throw ArgumentOutOfRangeError(Format("The shader '{0}' has no pass {1}.", used.GetShader()->Name(), pass));

    Device::Current().SetTarget(destination->Prepare(), destination->Area());
    Device::Current().Clear(std::nullopt);
    Execute({.Mesh = &FullQuad(), .Material = &used, .MainTexture = &*source}, Matrix4(1.0f), pass);
}

Ref<Texture2D> CaptureScreen()
{
    return ScreenTarget()->ReadPixels(TextureFormat::RGB24);
}

void CaptureScreenshot(const String& path)
{
    File::WriteAllBytes(path, CaptureScreen()->EncodeToPng());
}

} // namespace Zeph::Engine::Graphics
