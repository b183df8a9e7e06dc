/*
 * Measures and draws the glyphs of one outline font through FreeType. Advance and Draw both go
 * through Load, which sets the size and fills the face's glyph slot. The next load overwrites that
 * slot, so its contents must be used before then.
 */
#include "engine/text/FontFace.h"

#include "base/Numeric.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace Zeph::Engine {
namespace {

constexpr int UnitsPerPixel = 64;
// In 16.16 fixed point 0x10000 is 1, so each point moves right by about 0.21 of its height.
constexpr FT_Matrix ItalicSlant{0x10000, 0x3600, 0, 0x10000};

FT_Pos BoldStrength(int size, FontStyle style)
{
    // In 1/64 pixel: size 48 gives 48 * 64 / 24 = 128, or 2 pixels.
    return HasStyle(style, FontStyle::Bold) ? size * UnitsPerPixel / 24 : 0;
}

} // namespace

FontFace::FontFace(std::span<const uint8_t> file, int index)
{
    if (FT_Init_FreeType(&_library) != 0)
        throw InvalidOperationError("The font library could not be started.");
    if (FT_New_Memory_Face(_library, file.data(), std::ssize(file), index, &_face) != 0 || !FT_IS_SCALABLE(_face)) {
        // A constructor that throws runs no destructor, so the library is released here, which
        // frees any opened face too.
        FT_Done_FreeType(_library);
        throw FormatError("The data is not an outline font.");
    }
}

FontFace::~FontFace()
{
    FT_Done_FreeType(_library);
}

bool FontFace::Has(char32_t codePoint) const
{
    return FT_Get_Char_Index(_face, codePoint) != 0;
}

LineMetrics FontFace::Metrics(int size) const
{
    const double scale = static_cast<double>(size) / _face->units_per_EM;
    return {RoundToInt(_face->ascender * scale), RoundToInt(-_face->descender * scale)};
}

int FontFace::Advance(char32_t codePoint, int size, FontStyle style)
{
    // A zero advance stays zero in bold, so a combining mark does not push the pen along.
    if (!Load(codePoint, size) || _face->glyph->advance.x == 0)
        return 0;
    return RoundToInt(static_cast<double>(_face->glyph->advance.x + BoldStrength(size, style)) / UnitsPerPixel);
}

GlyphImage FontFace::Draw(char32_t codePoint, int size, FontStyle style)
{
    if (!Load(codePoint, size))
        return {};
    const FT_GlyphSlot glyph = _face->glyph;
    // Thickens before slanting, and only sideways, so the glyph grows no taller.
    FT_Outline_EmboldenXY(&glyph->outline, BoldStrength(size, style), 0);
    if (HasStyle(style, FontStyle::Italic))
        FT_Outline_Transform(&glyph->outline, &ItalicSlant);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_LIGHT) != 0)
        return {};
    const FT_Bitmap& bitmap = glyph->bitmap;
    return {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph->bitmap_left, glyph->bitmap_top,
        bitmap.buffer, bitmap.pitch};
}

bool FontFace::Load(char32_t codePoint, int size)
{
    // `_size` changes only on success, so a size that failed is tried again.
    if (size != _size && FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(size)) != 0)
        return false;
    _size = size;
    return FT_Load_Char(_face, codePoint, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0;
}

} // namespace Zeph::Engine
