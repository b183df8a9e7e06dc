/*
 * Measures a text and breaks it into lines. `Build` runs its steps in a fixed order: markup fills
 * the cells, directions set levels and mirror characters, advances are measured from the resulting
 * code points, lines are broken by those advances, and heights follow from the sizes found in each
 * line. Cells stay in stored order throughout; the levels are only recorded, for whoever places
 * the cells.
 */
#include "engine/text/TextLayout.h"

#include "base/Unicode.h"
#include "engine/text/TextSettings.h"

#include <algorithm>
#include <cmath>

namespace Zeph::Engine {
namespace {

using Role = TextCell::Role;

constexpr int SpacesPerTab = 4;

/// A rectangle sized to a preferred width must hold the text after the rounding of its scale.
constexpr float FitTolerance = 0.05f;

// Matters only beside a wide character or a picture, since `MayBreakBetween` refuses other pairs
// before it looks here.
constexpr std::u32string_view NeverFirst = U",.:;!?)]}%、。，．：；！？）】》〉」』〕…ー々・";
constexpr std::u32string_view NeverLast = U"([{（【《〈「『〔";

/// Ideographs, kana, Hangul syllables and full-width forms: scripts that may be wrapped between any two characters.
bool IsWide(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// What markup stands for in the bidirectional algorithm: a word joiner, which it ignores, and for a picture an
/// object replacement character, which it places as it does punctuation.
constexpr char16_t MarkupUnit = 0x2060;
constexpr char16_t PictureUnit = 0xFFFC;

bool MayBreakBetween(const TextCell& before, const TextCell& after)
{
    if (before.Kind == Role::Space)
        return true;
    if (before.CodePoint == u'\u00A0' || after.CodePoint == u'\u00A0')
        return false;
    // One wide character or picture on either side is enough, so a line may break between an
    // ideograph and a Latin letter, but not between two Latin letters.
    if (!IsWide(before.CodePoint) && !IsWide(after.CodePoint) && before.Kind != Role::Quad && after.Kind != Role::Quad)
        return false;
    return NeverFirst.find(after.CodePoint) == NeverFirst.npos && NeverLast.find(before.CodePoint) == NeverLast.npos;
}

} // namespace

void TextLayout::Build(StringView text, const TextSettings& settings, Font& font, bool wrap)
{
    _markup.Read(text, settings, _cells);
    _hasRightToLeft = false;
    if (settings.Direction != TextDirection::Stored)
        ResolveDirections(settings.Direction == TextDirection::RightToLeft);
    // Other cells keep what markup gave them: a picture its width, and tags and second surrogates
    // zero, so that a pair is measured once.
    for (TextCell& cell : _cells) {
        if (cell.CodePoint == u'\t')
            cell.Advance = SpacesPerTab * font.Advance(u' ', cell.Size, cell.Style);
        else if (cell.Kind == Role::Glyph || cell.Kind == Role::Space)
            cell.Advance = font.Advance(cell.CodePoint, cell.Size, cell.Style);
    }
    // Without wrapping, the infinite width leaves line feeds as the only breaks.
    BreakLines(wrap ? settings.Extents.x * settings.ScaleFactor + FitTolerance : INFINITY);
    StackLines(settings, font);
}

void TextLayout::ResolveDirections(bool rightToLeft)
{
    // Builds exactly one unit per cell, so that `_levels[i]` belongs to `_cells[i]`. The letters
    // inside tags are replaced and cannot influence the direction.
    _units.clear();
    for (size_t i = 0; i < _cells.size(); ++i) {
        const TextCell& cell = _cells[i];
        const char32_t codePoint = cell.CodePoint;
        if (cell.Kind == Role::Quad) {
            _units += PictureUnit;
        } else if (codePoint == 0) {
            _units += MarkupUnit;
        } else if (codePoint > 0xFFFF) {
            // The two cells of a pair hold the same code point.
            const bool second =
                i > 0 && _cells[i - 1].CodePoint == codePoint && Unicode::IsHighSurrogate(_units.back());
            // U+1F600 has the offset 0xF600 and becomes 0xD83D, 0xDE00. Testing the last unit as
            // well keeps two equal characters in a row apart: after a finished pair, it is a low
            // surrogate.
            const char32_t offset = codePoint - 0x10000;
            _units += second ? static_cast<char16_t>(0xDC00 + (offset & 0x3FF))
                             : static_cast<char16_t>(0xD800 + (offset >> 10));
        } else {
            _units += static_cast<char16_t>(codePoint);
        }
    }
    // A text that holds no right-to-left letter reads from left to right throughout.
    if (!rightToLeft && !Unicode::HasRightToLeft(_units))
        return;
    _levels.resize(_units.size());
    Unicode::ResolveLevels(_units, rightToLeft, _levels);
    _hasRightToLeft = true;
    for (size_t i = 0; i < _cells.size(); ++i) {
        TextCell& cell = _cells[i];
        cell.Level = _levels[i];
        // An opening bracket that reads from right to left is drawn as a closing one. This comes
        // before measuring, so the advance is that of the character drawn.
        if (cell.Level % 2 != 0 && cell.Kind == Role::Glyph)
            cell.CodePoint = Unicode::Mirrored(cell.CodePoint);
    }
}

void TextLayout::BreakLines(float width)
{
    _lines.clear();
    // Runs at least once, so an empty text gets one empty line.
    do
        _lines.push_back(TakeLine(_lines.empty() ? 0 : _lines.back().End, width));
    while (_lines.back().End < _cells.size());

    // A line feed at the very end opens one more, empty line.
    if (!_cells.empty() && _cells.back().Kind == Role::LineFeed)
        _lines.push_back({_cells.size(), _cells.size()});
}

// Fills the line cell by cell and remembers the last permitted break in `wrapped`. With advances
// of 10 and a width of 50, "aaa bbb" overflows at the second b and returns the break before the
// first: 4 cells, and a width of 30 without the space.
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
        // Leaves `afterPrevious` alone, so a break here puts the tag on the next line. Hidden
        // cells do move it and stay with the text before them.
        if (cell.Kind == Role::OpeningTag)
            continue;

        const auto advance = static_cast<float>(cell.Advance);
        // The first visible cell is taken however narrow the line is, so each line makes progress.
        // Spaces may hang over the edge, and marks without advance are not parted from their
        // letter.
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
        // A line with neither glyph nor space, such as an empty one, takes its height from the
        // settings' font size.
        const LineMetrics metrics = font.Metrics(
            fontSize > 0 ? fontSize : Font::PixelSize(static_cast<float>(settings.FontSize), settings.ScaleFactor));
        // Only the stored value is rounded, so errors do not add up: a height of 17 with a spacing
        // of 1.25 gives tops at 0, 21, 43 and 64.
        line.Top = std::round(top);
        // A picture stands on the baseline, so it can raise the ascent but leaves the descent as
        // it is.
        line.Ascent = static_cast<float>(std::max(metrics.Ascent, quadHeight));
        line.Height = line.Ascent + static_cast<float>(metrics.Descent);
        top += line.Height * settings.LineSpacing;
    }
}

} // namespace Zeph::Engine
