/*
 * Keeps a texture's pixels in memory as four bytes each, whatever its format, and uploads them to
 * the device. Pixels come from the constructor, from SetPixel and SetPixels32, or from an image
 * file that is decoded at once or through the future in `_decoding`. Methods that need the pixels
 * run FinishLoading first, which collects a pending decoding. Prepare uploads only when there is
 * no device texture yet, so later changes reach the device through Apply.
 */
#include "engine/render/texture/Texture2D.h"

#include "base/BackgroundQueue.h"
#include "base/Error.h"
#include "base/Format.h"
#include "engine/host/Log.h"
#include "engine/render/device/Device.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace Zeph::Engine {
namespace {

constexpr int Channels = 4;

/// The decoder knows more formats than the two that we have any reason to expose it to.
bool IsPngOrJpeg(const Bytes& data)
{
    // The length is checked first, so that both comparisons stay inside the data, and the upper
    // limit lets the size be passed to the decoder as an `int`.
    return data.size() >= 4 && data.size() <= INT_MAX &&
        (std::memcmp(data.data(), "\x89PNG", 4) == 0 || std::memcmp(data.data(), "\xFF\xD8", 2) == 0);
}

/// Below this, decoding takes less time than handing it to another thread. One thread decodes the larger ones, so that
/// a scene full of them does not need the memory of all their decodings at once.
constexpr int LargestImageDecodedAtOnce = 256 * 256;

/// Files hold their top row first.
std::vector<Color32> UpsideDown(const Color32* pixels, size_t width, size_t height)
{
    std::vector<Color32> rows(width * height);
    for (size_t y = 0; y < height; ++y)
        std::copy_n(pixels + width * (height - 1 - y), width, rows.data() + width * y);
    return rows;
}

/// Throws a format error for anything but a PNG or JPEG file of a size that a texture can have.
std::pair<int, int> ReadSize(const Bytes& data)
{
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(data) ||
        !stbi_info_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, nullptr))
        throw FormatError("The data is not a PNG or JPEG image.");
    // Only the header has been read so far, so an oversized image is refused before memory is
    // taken for its pixels.
    if (width < 1 || height < 1 || width > MaxTextureSize || height > MaxTextureSize)
        throw FormatError(Zeph::Format("An image cannot be {0} x {1} pixels.", width, height));
    return {width, height};
}

/// The pixels of a file whose size `ReadSize` has read, bottom row first. Any thread.
std::vector<Color32> Decode(const Bytes& data, int width, int height)
{
    int decodedWidth = 0;
    int decodedHeight = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(
            data.data(), static_cast<int>(data.size()), &decodedWidth, &decodedHeight, nullptr, Channels),
        stbi_image_free);
    // UpsideDown reads `width` times `height` pixels, so a result of another size must not reach
    // it.
    if (!decoded || decodedWidth != width || decodedHeight != height)
        throw FormatError("The image is damaged.");
    return UpsideDown(reinterpret_cast<const Color32*>(decoded.get()), width, height);
}

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(width, height, format), _pixels(static_cast<size_t>(width) * height, Color32(255, 255, 255, 255))
{
}

Ref<Texture2D> Texture2D::White()
{
    static Ref<Texture2D> white;
    if (!white)
        white = New<Texture2D>(1, 1);
    return white;
}

void Texture2D::LoadImage(const Bytes& data, bool markNonReadable)
{
    // Both calls can throw, so they run before any member changes.
    const auto [width, height] = ReadSize(data);
    std::vector<Color32> pixels = Decode(data, width, height);
    // A pending decoding is dropped, or `Apply` would collect it and replace the new pixels. The
    // flag is cleared because `Apply` throws while it is set.
    _decoding = {};
    _marksNonReadable = false;
    TakePixels(std::move(pixels), width, height);
    Apply();
    // A new vector gives the memory back, which `clear` would keep.
    if (markNonReadable)
        _pixels = std::vector<Color32>();
}

void Texture2D::LoadImageLater(const Bytes& data, bool markNonReadable)
{
    const auto size = ReadSize(data);
    const int width = size.first;
    const int height = size.second;
    // Captures no part of the texture, so the decoding shares no state with it. A fault travels
    // back as text for FinishLoading to log.
    const auto decode = [data, width, height] {
        try {
            return Decoded{Decode(data, width, height), {}};
        } catch (const FormatError& error) {
            return Decoded{{}, error.Message()};
        }
    };
    // An image of 256 x 256 is not above the limit, so it is decoded inside `get`, on the thread
    // that first needs it.
    _decoding = width * height > LargestImageDecodedAtOnce ? BackgroundQueue::Shared().Run(decode)
                                                           : std::async(std::launch::deferred, decode);
    _marksNonReadable = markNonReadable;
    TakePixels({}, width, height);
}

void Texture2D::TakePixels(std::vector<Color32> pixels, int width, int height)
{
    _width = width;
    _height = height;
    TakePixels(std::move(pixels));
    // The old device texture may have another size, and Prepare would go on returning it.
    _handle.Reset();
}

void Texture2D::TakePixels(std::vector<Color32> pixels) const
{
    _pixels = std::move(pixels);
    if (_format != TextureFormat::RGBA32) {
        for (Color32& pixel : _pixels)
            pixel = InFormat(pixel);
    }
}

void Texture2D::FinishLoading() const
{
    if (!_decoding.valid())
        return;
    Decoded decoded = _decoding.get();
    if (!decoded.Fault.IsEmpty()) {
        Log::Error("The texture '" + Name() + "': " + decoded.Fault);
        decoded.Pixels.assign(static_cast<size_t>(_width) * _height, Color32(255, 255, 255, 255));
    }
    TakePixels(std::move(decoded.Pixels));
}

Bytes Texture2D::EncodeToPng() const
{
    const std::vector<Color32> rows = UpsideDown(GetPixels32().data(), _width, _height);
    Bytes file;
    const auto append = [](void* context, void* data, int size) {
        Bytes& bytes = *static_cast<Bytes*>(context);
        bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &file, _width, _height, Channels, rows.data(), _width * Channels))
        throw InvalidOperationError("The texture could not be encoded.");
    return file;
}

Color Texture2D::GetPixel(int x, int y) const
{
    FinishLoading();
    return _pixels[IndexOf(x, y)];
}

void Texture2D::SetPixel(int x, int y, Color color)
{
    FinishLoading();
    _pixels[IndexOf(x, y)] = InFormat(color);
}

const std::vector<Color32>& Texture2D::GetPixels32() const
{
    FinishLoading();
    CheckReadable();
    return _pixels;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels)
{
    // GetPixels32 also collects a pending decoding, which would otherwise overwrite these pixels
    // later, and throws if the texture is not readable.
    if (pixels.size() != GetPixels32().size())
        throw ArgumentError(Zeph::Format("The texture '{0}' takes {1} pixels.", Name(), _width * _height));
    _pixels = std::move(pixels);
    for (Color32& pixel : _pixels)
        pixel = InFormat(pixel);
}

void Texture2D::Apply()
{
    FinishLoading();
    CheckReadable();
    Upload();
}

void Texture2D::Upload()
{
    if (!_handle)
        _handle.Reset(Device::Current().CreateTexture({_width, _height}));
    Device::Current().UploadTexture(_handle.Id(), 0, _height, reinterpret_cast<const uint8_t*>(_pixels.data()));
    ++Device::Work().TextureUploads;
}

DeviceId Texture2D::Prepare()
{
    FinishLoading();
    if (_handle)
        return _handle.Id();
    // With no pixels, there is nothing for this device to take.
    if (_pixels.empty())
        CheckReadable();
    Upload();
    // From now on only the device keeps them, as after `LoadImage` with `markNonReadable`.
    if (_marksNonReadable)
        _pixels = std::vector<Color32>();
    return _handle.Id();
}

void Texture2D::CheckReadable() const
{
    // Pixels that are to be dropped after the first upload count as unreadable already, so the
    // answer does not depend on whether the texture has been drawn.
    if (_pixels.empty() || _marksNonReadable)
        throw InvalidOperationError("The texture '" + Name() + "' is not readable.");
}

size_t Texture2D::IndexOf(int x, int y) const
{
    // Empty pixels can also mean a decoding not yet collected, so callers run FinishLoading first.
    CheckReadable();
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentOutOfRangeError(Zeph::Format("The pixel ({0}, {1}) is outside the texture '{2}'.", x, y, Name()));
    // With a width of 8, the pixel (3, 2) is at 2 * 8 + 3 = 19.
    return static_cast<size_t>(y) * _width + x;
}

Color32 Texture2D::InFormat(Color32 color) const
{
    // (10, 20, 30, 128) becomes (255, 255, 255, 128) in `Alpha8` and (10, 20, 30, 255) in `RGB24`.
    if (_format == TextureFormat::Alpha8)
        return {255, 255, 255, color.a};
    if (_format == TextureFormat::RGB24)
        color.a = 255;
    return color;
}

} // namespace Zeph::Engine
