#pragma once

#include "engine/render/texture/Texture2D.h"

namespace Zeph::Engine {

/// A texture that cameras and blits draw into. It starts transparent black.
class RenderTexture final : public Texture {
public:
    /// Any `depthBits` above 0 give it a depth and stencil buffer.
    RenderTexture(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::RGBA32);

    /// Lends a texture, with undefined contents, until it is given to `ReleaseTemporary`.
    static Ref<RenderTexture> GetTemporary(
        int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::RGBA32);

    /// Takes a lent texture back; it is freed unless it is lent again within a few frames. None is ignored.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    /// How many temporary textures are lent out.
    static int TemporariesInUse();

    /// Frees the temporary textures that have been idle for long enough. Called once a frame.
    static void AgeTemporaries();

    PixelArea Area() const { return {0, 0, _width, _height}; }

    /// A readable copy of the contents. Waits for the device.
    Ref<Texture2D> ReadPixels(TextureFormat format = TextureFormat::RGBA32);

    DeviceId Prepare() override;

private:
    bool _hasDepth;
};

} // namespace Zeph::Engine
