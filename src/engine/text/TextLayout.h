#pragma once

#include "engine/text/TextMarkup.h"

namespace Zeph::Engine {

class Font;

/// A text measured and broken into lines, in pixels. It draws no glyph. Keeps its storage from text to text.
class TextLayout {
public:
    struct Line {
        /// The cells from `Start` up to `End`; a line feed belongs to the line that it ends.
        size_t Start = 0;
        size_t End = 0;
        /// Without the spaces at which the line was wrapped.
        float Width = 0;
        /// The distance of the line's top below the text's top.
        float Top = 0;
        float Ascent = 0;
        float Height = 0;

        float Bottom() const { return Top + Height; }
    };

    /// Lays out all of `text`, whether or not it fits in height.
    void Build(StringView text, const TextSettings& settings, Font& font, bool wrap);

    const std::vector<TextCell>& Cells() const { return _cells; }
    /// Whether some cell reads from right to left, so that lines must be put into visual order.
    bool HasRightToLeft() const { return _hasRightToLeft; }
    /// Never empty after `Build`.
    const std::vector<Line>& Lines() const { return _lines; }

private:
    void ResolveDirections(bool rightToLeft);
    void BreakLines(float width);
    Line TakeLine(size_t start, float width) const;
    void StackLines(const TextSettings& settings, const Font& font);

    TextMarkup _markup;
    std::vector<TextCell> _cells;
    std::u16string _units;
    std::vector<uint8_t> _levels;
    bool _hasRightToLeft = false;
    std::vector<Line> _lines;
};

} // namespace Zeph::Engine
