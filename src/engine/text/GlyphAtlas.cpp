/*
 * Packs glyph images into a bitmap in memory and mirrors it in a device texture. `Add` finds or
 * opens a shelf, copies the pixels and widens one span of changed rows; `Prepare` uploads that
 * span and empties it. Growing and clearing drop the handle, so the next `Prepare` creates a
 * texture and sends every row.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/device/Device.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

constexpr int InitialSide = 512;
constexpr int LargestSide = 4096;

/// Keeps filtering from reaching a neighbour.
constexpr int Gap = 1;

/// Shelves come in these steps, so that glyphs of nearly one height share them.
constexpr int ShelfStep = 8;

} // namespace

GlyphAtlas::GlyphAtlas() : Texture(InitialSide, InitialSide, TextureFormat::Alpha8), _pixels(InitialSide * InitialSide)
{
}

std::optional<PixelArea> GlyphAtlas::Add(const GlyphImage& image)
{
    // Rounds the height and its gap up to a whole step: 15 gives 16, but 16 gives 24.
    const int shelfHeight = (image.Height + Gap + ShelfStep - 1) / ShelfStep * ShelfStep;
    Shelf* shelf = nullptr;
    while (!(shelf = FindShelf(image.Width + Gap, shelfHeight))) {
        if (!Grow())
            return std::nullopt;
    }
    const PixelArea area{shelf->UsedWidth + Gap, shelf->Y + Gap, image.Width, image.Height};
    shelf->UsedWidth += image.Width + Gap;

    for (int row = 0; row < image.Height; ++row) {
        // Rows are stored bottom up, so the image's top row lands at the area's highest y.
        const int y = area.Y + area.Height - 1 - row;
        std::copy_n(image.Pixels + row * image.Pitch, image.Width, _pixels.begin() + y * _width + area.X);
    }
    _firstChangedRow = std::min(_firstChangedRow, area.Y);
    _changedRowsEnd = std::max(_changedRowsEnd, area.Y + area.Height);
    return area;
}

void GlyphAtlas::Clear()
{
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _shelves.clear();
    _handle.Reset();
}

DeviceId GlyphAtlas::Prepare()
{
    if (!_handle) {
        _handle.Reset(Device::Current().CreateTexture({_width, _height, _format}));
        _firstChangedRow = 0;
        _changedRowsEnd = _height;
    }
    if (_firstChangedRow < _changedRowsEnd) {
        Device::Current().UploadTexture(
            _handle.Id(), _firstChangedRow, _changedRowsEnd - _firstChangedRow, &_pixels[_firstChangedRow * _width]);
        ++Device::Work().TextureUploads;
        _firstChangedRow = _height;
        _changedRowsEnd = 0;
    }
    return _handle.Id();
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height)
{
    for (Shelf& shelf : _shelves) {
        // `width` holds the gap on the left; the one added here keeps a column free on the right.
        if (shelf.Height == height && shelf.UsedWidth + width + Gap <= _width)
            return &shelf;
    }
    const int y = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    if (y + height + Gap > _height || width + Gap > _width)
        return nullptr;
    return &_shelves.emplace_back(Shelf{y, height});
}

// Doubles the width of a square and otherwise the height: 512 by 512 becomes 1024 by 512, then
// 1024 by 1024. The height is the last to reach the limit, so testing it alone is enough. Shelves
// and areas keep their pixel positions.
bool GlyphAtlas::Grow()
{
    if (_height == LargestSide)
        return false;
    const int oldWidth = _width;
    const int oldHeight = _height;
    (_width == _height ? _width : _height) *= 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(_width) * _height);
    for (int y = 0; y < oldHeight; ++y)
        std::copy_n(_pixels.begin() + y * oldWidth, oldWidth, pixels.begin() + y * _width);
    _pixels = std::move(pixels);
    _handle.Reset();
    return true;
}

} // namespace Zeph::Engine
