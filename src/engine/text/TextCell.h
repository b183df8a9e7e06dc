#pragma once

#include "engine/math/Color.h"
#include "engine/text/FontStyle.h"

namespace Zeph::Engine {

/// What one UTF-16 unit of a text stands for, with the markup around it applied.
struct TextCell {
    enum class Role : uint8_t {
        Glyph,
        /// White space that a line may end after.
        Space,
        LineFeed,
        /// The first unit of a quad tag.
        Quad,
        /// Takes no room, and stays with the word after it.
        OpeningTag,
        /// Takes no room: other markup, control characters, and the second half of a surrogate pair.
        Hidden,
    };

    Role Kind = Role::Glyph;
    char32_t CodePoint = 0;
    /// The font size or a quad's height, in pixels.
    int Size = 0;
    FontStyle Style = FontStyle::Normal;
    Color32 Color;
    /// In pixels.
    int Advance = 0;
    /// The embedding level: odd reads from right to left.
    uint8_t Level = 0;
};

} // namespace Zeph::Engine
