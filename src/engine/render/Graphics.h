#pragma once

#include "engine/render/material/Material.h"
#include "engine/render/texture/RenderTexture.h"

/// Drawing outside the cameras' own passes. Main thread only.
namespace Zeph::Engine::Graphics {

/// The picture of the screen, which the window shows. A new one replaces it when the screen's size changes.
Ref<RenderTexture> ScreenTarget();

/// Draws a frame: every enabled camera, then the overlay.
void RenderFrame();

/// Fills `destination` with `source`, as "_MainTex" of one pass of `material` when one is given.
void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = nullptr,
    int pass = 0);

/// The frame that was drawn last.
Ref<Texture2D> CaptureScreen();

/// Writes that frame to a PNG file before it returns.
void CaptureScreenshot(const String& path);

} // namespace Zeph::Engine::Graphics
