#pragma once

#include "base/Bytes.h"
#include "engine/render/texture/Texture.h"

namespace Zeph::Engine {

/// A texture that is loaded from an image or written pixel by pixel. It has no mipmaps.
class Texture2D final : public Texture {
public:
    /// Starts opaque white.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    /// What a shader samples when it is given no texture.
    static Ref<Texture2D> White();

    /// Takes the size and pixels of a PNG or JPEG file, and applies them. Other data throws a format error and
    /// changes nothing. With `markNonReadable` only the device keeps the pixels.
    void LoadImage(const Bytes& data, bool markNonReadable = false);

    Bytes EncodeToPng() const;

    /// Throws for a pixel outside the texture.
    Color GetPixel(int x, int y) const;

    /// Throws for a pixel outside the texture. The change is not drawn before `Apply`.
    void SetPixel(int x, int y, Color color);

    /// Every pixel, bottom row first.
    const std::vector<Color32>& GetPixels32() const;
    void SetPixels32(std::vector<Color32> pixels);

    /// Uploads the pixels.
    void Apply();

    DeviceId Prepare() override;

private:
    void CheckReadable() const;
    size_t IndexOf(int x, int y) const;
    Color32 InFormat(Color32 color) const;

    std::vector<Color32> _pixels;
};

} // namespace Zeph::Engine
