#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/device/DeviceHandle.h"
#include "engine/render/device/RenderDevice.h"

namespace Zeph::Engine {

/// A picture that shaders sample. Row 0 and texture coordinate 0 are at the bottom. Main thread only.
class Texture : public Asset {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }

    /// Brings the device's copy into being or up to date, and returns it.
    virtual DeviceId Prepare() = 0;

    FilterMode Filter = FilterMode::Bilinear;
    TextureWrapMode Wrap = TextureWrapMode::Clamp;

protected:
    /// Throws an argument error for a side outside 1 to `MaxTextureSize`.
    Texture(int width, int height, TextureFormat format);

    int _width;
    int _height;
    TextureFormat _format;
    DeviceHandle _handle;
};

} // namespace Zeph::Engine
