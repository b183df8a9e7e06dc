/*
 * Gives the four styles the values 0 to 3, so that styles can be joined with `|` and tested as
 * flags.
 */
#pragma once

namespace Zeph::Engine {

/// Bold and italic are bits.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle left, FontStyle right)
{
    return static_cast<FontStyle>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasStyle(FontStyle style, FontStyle wanted)
{
    return (style | wanted) == style;
}

} // namespace Zeph::Engine
