#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/text/Font.h"

namespace Zeph::Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };

/// `Truncate` leaves out the lines that do not fit, but never the first.
enum class VerticalWrapMode { Truncate, Overflow };

/// The order in which the characters of a line are shown.
enum class TextDirection {
    /// As they are stored, from left to right: a text that has been put into visual order keeps it.
    Stored,
    /// By the Unicode bidirectional algorithm, each paragraph in the direction of its first strong letter.
    Auto,
    /// By the same algorithm, every paragraph right to left.
    RightToLeft,
};

/// How a text is laid out. Sizes are in the caller's units; results are in pixels, `ScaleFactor` to the unit.
struct TextSettings {
    /// None stands for the built-in font.
    Ref<Engine::Font> Font;
    Engine::Color Color{1, 1, 1, 1};
    int FontSize = 14;
    FontStyle Style = FontStyle::Normal;
    float LineSpacing = 1;
    /// Whether the tags b, i, size, color, material and quad are markup.
    bool RichText = true;
    float ScaleFactor = 1;
    TextAnchor Anchor = TextAnchor::UpperLeft;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;
    /// The size of the text's rectangle.
    Vector2 Extents{0.0f};
    /// Where the origin of the results lies in that rectangle; (0, 0) is its bottom-left corner.
    Vector2 Pivot{0.5f};
    /// Lines are broken in stored order either way; the other orders are applied within each line.
    TextDirection Direction = TextDirection::Stored;
};

} // namespace Zeph::Engine
