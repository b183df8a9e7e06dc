#pragma once

#include "base/Bytes.h"
#include "engine/render/texture/Texture.h"

#include <future>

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
    /// Like `LoadImage`, but only the size is read at once. The pixels are decoded on another thread for a large image,
    /// and when first needed for a small one, and uploaded when first drawn, so this needs no device. Damage that only
    /// the decoding finds is logged then, and leaves the texture white.
    void LoadImageLater(const Bytes& data, bool markNonReadable = false);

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
    struct Decoded {
        std::vector<Color32> Pixels;
        String Fault;
    };

    void TakePixels(std::vector<Color32> pixels, int width, int height);
    void TakePixels(std::vector<Color32> pixels) const;
    /// Waits for the pixels that another thread decodes, if any.
    void FinishLoading() const;
    void Upload();
    void CheckReadable() const;
    size_t IndexOf(int x, int y) const;
    Color32 InFormat(Color32 color) const;

    // The first reader takes the pixels of a decoding; they are all it changes.
    mutable std::vector<Color32> _pixels;
    mutable std::future<Decoded> _decoding;
    /// Set by `LoadImageLater`, whose pixels last until the first upload.
    bool _marksNonReadable = false;
};

} // namespace Zeph::Engine
