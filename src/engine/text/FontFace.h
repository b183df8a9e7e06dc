#pragma once

#include "engine/text/FontStyle.h"

#include <cstdint>
#include <span>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Zeph::Engine {

/// How far a line reaches above and below its baseline, in whole pixels; both are positive.
struct LineMetrics {
    int Ascent = 0;
    int Descent = 0;
};

/// A drawn glyph, valid until its face is used again.
struct GlyphImage {
    int Width = 0;
    int Height = 0;
    /// The image's top-left corner, from the pen position on the baseline.
    int Left = 0;
    int Top = 0;
    /// Coverage, top row first, `Pitch` bytes from row to row.
    const uint8_t* Pixels = nullptr;
    int Pitch = 0;
};

/// One outline font file. A character that it lacks is measured and drawn as its box. Main thread only.
class FontFace {
public:
    /// Borrows `file` for its lifetime, and uses its face number `index`. Throws a format error when that is no outline
    /// font.
    explicit FontFace(std::span<const uint8_t> file, int index = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t codePoint) const;
    LineMetrics Metrics(int size) const;
    int Advance(char32_t codePoint, int size, FontStyle style);
    GlyphImage Draw(char32_t codePoint, int size, FontStyle style);

private:
    bool Load(char32_t codePoint, int size);

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    int _size = 0;
};

} // namespace Zeph::Engine
