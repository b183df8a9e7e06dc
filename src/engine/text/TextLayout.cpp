#include "engine/text/TextLayout.h"

#include "engine/text/TextSettings.h"

#include <algorithm>
#include <cmath>

namespace Zeph::Engine {
namespace {

using Role = TextCell::Role;

constexpr int SpacesPerTab = 4;

/// A rectangle sized to a preferred width must hold the text after the rounding of its scale.
constexpr float FitTolerance = 0.05f;

constexpr std::u32string_view NeverFirst = U",.:;!?)]}%、。，．：；！？）】》〉」』〕…ー々・";
constexpr std::u32string_view NeverLast = U"([{（【《〈「『〔";

/// Ideographs, kana, Hangul syllables and full-width forms: scripts that may be wrapped between any two characters.
bool IsWide(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(const TextCell& before, const TextCell& after)
{
    if (before.Kind == Role::Space)
        return true;
    if (before.CodePoint == u'\u00A0' || after.CodePoint == u'\u00A0')
        return false;
    if (!IsWide(before.CodePoint) && !IsWide(after.CodePoint) && before.Kind != Role::Quad && after.Kind != Role::Quad)
        return false;
    return NeverFirst.find(after.CodePoint) == NeverFirst.npos && NeverLast.find(before.CodePoint) == NeverLast.npos;
}

} // namespace

void TextLayout::Build(StringView text, const TextSettings& settings, Font& font, bool wrap)
{
    _markup.Read(text, settings, _cells);
    for (TextCell& cell : _cells) {
        if (cell.CodePoint == u'\t')
            cell.Advance = SpacesPerTab * font.Advance(u' ', cell.Size, cell.Style);
        else if (cell.Kind == Role::Glyph || cell.Kind == Role::Space)
            cell.Advance = font.Advance(cell.CodePoint, cell.Size, cell.Style);
    }
    BreakLines(wrap ? settings.Extents.x * settings.ScaleFactor + FitTolerance : INFINITY);
    StackLines(settings, font);
}

void TextLayout::BreakLines(float width)
{
    _lines.clear();
    do
        _lines.push_back(TakeLine(_lines.empty() ? 0 : _lines.back().End, width));
    while (_lines.back().End < _cells.size());

    if (!_cells.empty() && _cells.back().Kind == Role::LineFeed)
        _lines.push_back({_cells.size(), _cells.size()});
}

TextLayout::Line TextLayout::TakeLine(size_t start, float width) const
{
    Line wrapped{start, start};
    const TextCell* previous = nullptr;
    float pen = 0;
    float inkEnd = 0;
    size_t afterPrevious = start;
    for (size_t i = start; i < _cells.size(); ++i) {
        const TextCell& cell = _cells[i];
        if (cell.Kind == Role::LineFeed)
            return {start, i + 1, pen};
        if (cell.Kind == Role::OpeningTag)
            continue;

        const auto advance = static_cast<float>(cell.Advance);
        if (previous && cell.Kind != Role::Space && advance > 0) {
            const Line upToHere{start, afterPrevious, inkEnd};
            if (MayBreakBetween(*previous, cell))
                wrapped = upToHere;
            // A word that is wider than the line is cut where it overflows.
            if (pen + advance > width)
                return wrapped.End > start ? wrapped : upToHere;
        }
        afterPrevious = i + 1;
        if (cell.Kind == Role::Hidden)
            continue;
        pen += advance;
        if (cell.Kind != Role::Space)
            inkEnd = pen;
        previous = &cell;
    }
    return {start, _cells.size(), pen};
}

void TextLayout::StackLines(const TextSettings& settings, const Font& font)
{
    float top = 0;
    for (Line& line : _lines) {
        int fontSize = 0;
        int quadHeight = 0;
        for (size_t i = line.Start; i < line.End; ++i) {
            const TextCell& cell = _cells[i];
            if (cell.Kind == Role::Quad)
                quadHeight = std::max(quadHeight, cell.Size);
            else if (cell.Kind == Role::Glyph || cell.Kind == Role::Space)
                fontSize = std::max(fontSize, cell.Size);
        }
        const LineMetrics metrics = font.Metrics(
            fontSize > 0 ? fontSize : Font::PixelSize(static_cast<float>(settings.FontSize), settings.ScaleFactor));
        line.Top = std::round(top);
        line.Ascent = static_cast<float>(std::max(metrics.Ascent, quadHeight));
        line.Height = line.Ascent + static_cast<float>(metrics.Descent);
        top += line.Height * settings.LineSpacing;
    }
}

} // namespace Zeph::Engine
