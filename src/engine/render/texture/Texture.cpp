/*
 * Checks the size and format that a texture is built with, before a derived class's own members
 * are set up.
 */
#include "engine/render/texture/Texture.h"

#include "base/Error.h"
#include "base/Format.h"

namespace Zeph::Engine {

Texture::Texture(int width, int height, TextureFormat format) : _width(width), _height(height), _format(format)
{
    if (width < 1 || height < 1 || width > MaxTextureSize || height > MaxTextureSize)
        throw ArgumentError(Zeph::Format("A texture cannot be {0} x {1} pixels.", width, height));
    // Relies on `Alpha8` being the first enumerator and `ARGB4444` the last.
    if (format < TextureFormat::Alpha8 || format > TextureFormat::ARGB4444)
        throw ArgumentError("Undefined texture format.");
}

} // namespace Zeph::Engine
