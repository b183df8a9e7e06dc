/*
 * Creates textures to draw into and keeps a pool of them for short-lived use. GetTemporary lends a
 * matching idle entry or adds one, ReleaseTemporary marks it idle, and AgeTemporaries destroys
 * those left idle. The constructor makes no device texture; the first Prepare does.
 */
#include "engine/render/texture/RenderTexture.h"

#include "base/Error.h"
#include "engine/render/device/Device.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

constexpr int IdleFramesKept = 3;

struct Temporary {
    Ref<RenderTexture> Texture;
    bool InUse = true;
    int IdleFrames = 0;
};

// Outlives the holders of temporary textures that are still alive at exit.
auto& temporaries = *new std::vector<Temporary>;

} // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format), _hasDepth(depthBits > 0)
{
    if (format != TextureFormat::RGBA32 && format != TextureFormat::ARGB4444)
        throw ArgumentError("A render texture's format is RGBA32 or ARGB4444.");
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, TextureFormat format)
{
    for (Temporary& temporary : temporaries) {
        const Ref<RenderTexture> texture = temporary.Texture;
        // Depth is compared as yes or no, so a request for 24 bits can get a texture made with 16.
        if (!temporary.InUse && texture && texture->_width == width && texture->_height == height &&
            texture->_hasDepth == (depthBits > 0) && texture->_format == format) {
            // Marks the entry as lent and sets its idle count back to 0. The sampling settings are
            // reset as well, because the last borrower may have changed them.
            temporary = {texture};
            texture->Filter = FilterMode::Bilinear;
            texture->Wrap = TextureWrapMode::Clamp;
            return texture;
        }
    }
    return temporaries.emplace_back(Temporary{New<RenderTexture>(width, height, depthBits, format)}).Texture;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture)
{
    for (Temporary& temporary : temporaries) {
        if (temporary.Texture == texture)
            temporary.InUse = false;
    }
}

int RenderTexture::TemporariesInUse()
{
    return static_cast<int>(std::count_if(
        temporaries.begin(), temporaries.end(), [](const Temporary& temporary) { return temporary.InUse; }));
}

void RenderTexture::AgeTemporaries()
{
    for (Temporary& temporary : temporaries) {
        // An idle texture reaches a count of 4 on the fourth call after its release and is
        // destroyed then. Its entry is erased after the loop, which must not run over a shrinking
        // vector.
        if (!temporary.InUse && ++temporary.IdleFrames > IdleFramesKept)
            DestroyImmediate(temporary.Texture);
    }
    std::erase_if(temporaries, [](const Temporary& temporary) { return !temporary.Texture; });
}

Ref<Texture2D> RenderTexture::ReadPixels(TextureFormat format)
{
    std::vector<Color32> pixels(static_cast<size_t>(_width) * _height);
    Device::Current().ReadPixels(Prepare(), pixels);
    const auto copy = New<Texture2D>(_width, _height, format);
    // Converts to `format` but uploads nothing; the copy's first `Prepare` does that.
    copy->SetPixels32(std::move(pixels));
    return copy;
}

DeviceId RenderTexture::Prepare()
{
    if (!_handle)
        _handle.Reset(Device::Current().CreateTexture({_width, _height, _format, true, _hasDepth}));
    return _handle.Id();
}

} // namespace Zeph::Engine
