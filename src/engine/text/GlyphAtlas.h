#pragma once

#include "engine/render/texture/Texture.h"
#include "engine/text/FontFace.h"

#include <vector>

namespace Zeph::Engine {

/// The texture that holds a font's glyphs, packed on shelves. Only rows that changed are uploaded.
class GlyphAtlas final : public Texture {
public:
    GlyphAtlas();

    /// Copies the image in, growing when needed. Gives nothing when the atlas is at its largest and has no room.
    std::optional<PixelArea> Add(const GlyphImage& image);

    /// Forgets every glyph and keeps the size.
    void Clear();

    DeviceId Prepare() override;

private:
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Shelf* FindShelf(int width, int height);
    bool Grow();

    std::vector<uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    int _firstChangedRow = 0;
    int _changedRowsEnd = 0;
};

} // namespace Zeph::Engine
