/*
 * Turns a text into four vertices for each UTF-16 unit. `Populate` has the text laid out, and
 * `Emit` drops the lines that are cut, places the glyphs of the rest in the font's atlas and only
 * then computes quads, whose texture coordinates depend on the atlas's final content and size. The
 * preferred sizes come from the layout alone. The layout and the scratch vectors are static, so
 * one text must be finished before the next is laid out.
 */
#include "engine/text/TextGenerator.h"

#include "base/Unicode.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Zeph::Engine {
namespace {

using Role = TextCell::Role;

struct Quad {
    /// The bottom-left and top-right corners.
    Vector2 Min{0.0f};
    Vector2 Max{0.0f};
    Vector2 UvMin{0.0f};
    Vector2 UvMax{0.0f};
};

Ref<Font> FontOf(const TextSettings& settings)
{
    return settings.Font ? settings.Font : Font::BuiltIn();
}

/// The result is shared by all generators and lasts until the next call.
const TextLayout& LayOut(StringArg text, const TextSettings& settings, Font& font, bool wrap)
{
    static TextLayout layout;
    layout.Build(text, settings, font, wrap);
    return layout;
}

bool Wraps(const TextSettings& settings)
{
    return settings.HorizontalOverflow == HorizontalWrapMode::Wrap;
}

// Takes lines off the end until the last one fits: with a height of 50 and bottoms at 20, 40 and
// 60, two remain. The first line stays even when it is too tall, so callers may use `back()`.
std::span<const TextLayout::Line> ShownLines(const TextLayout& layout, const TextSettings& settings)
{
    std::span<const TextLayout::Line> lines = layout.Lines();
    const float height = std::round(settings.Extents.y * settings.ScaleFactor);
    while (
        settings.VerticalOverflow == VerticalWrapMode::Truncate && lines.size() > 1 && lines.back().Bottom() > height)
        lines = lines.first(lines.size() - 1);
    return lines;
}

void PlaceGlyphs(std::span<const TextCell> cells, Font& font)
{
    // An atlas that overflows starts afresh, which loses the glyphs placed before; a second round restores them.
    for (int round = 0; round < 2; ++round) {
        const int version = font.AtlasVersion();
        for (const TextCell& cell : cells) {
            if (cell.Kind == Role::Glyph)
                font.Place(cell.CodePoint, cell.Size, cell.Style);
        }
        if (font.AtlasVersion() == version)
            return;
    }
}

/// From the pen position on the baseline.
Quad QuadOf(const TextCell& cell, const Font& font)
{
    if (cell.Kind == Role::Quad)
        return {{0, 0}, {cell.Advance, cell.Size}, {0, 0}, {1, 1}};
    const Glyph* glyph = cell.Kind == Role::Glyph ? font.Placed(cell.CodePoint, cell.Size, cell.Style) : nullptr;
    // A glyph without an image, or one that is not in the atlas, still gets a flat quad as wide as
    // its advance.
    if (!glyph || glyph->Area.Width == 0)
        return {{0, 0}, {cell.Advance, 0}};

    // `Top` is the upper edge above the baseline: a top of 10 and a height of 13 put the lower
    // edge at -3.
    const Vector2 corner(glyph->Left, glyph->Top - glyph->Area.Height);
    const Vector2 texel(glyph->Area.X, glyph->Area.Y);
    const Vector2 size(glyph->Area.Width, glyph->Area.Height);
    const Vector2 atlasSize = font.AtlasSize();
    return {corner, corner + size, texel / atlasSize, (texel + size) / atlasSize};
}

/// Where each cell of a line begins, from the line's start: in stored order, or in that of the levels that the layout
/// resolved. A mark that takes no room stays on the character before it, and the spaces at the end of the line stay at
/// its end, where they are out of the way. Gives the width of the whole line.
float PlaceCells(std::span<const TextCell> line, bool mayReorder, std::vector<float>& x)
{
    x.resize(line.size());
    float pen = 0;
    size_t end = line.size();
    while (mayReorder && end > 0 && line[end - 1].Kind != Role::Glyph && line[end - 1].Kind != Role::Quad)
        --end;
    const bool reordered = mayReorder &&
        std::any_of(line.begin(), line.begin() + end, [](const TextCell& cell) { return cell.Level > 0; });
    if (reordered) {
        static std::vector<uint8_t> levels;
        static std::vector<int> order;
        levels.resize(end);
        order.resize(end);
        std::transform(
            line.begin(), line.begin() + end, levels.begin(), [](const TextCell& cell) { return cell.Level; });
        Unicode::ReorderVisual(levels, order);
        // `order` lists the cells from left to right. Levels 0, 1, 1 with advances 10, 6, 8 give
        // the order 0, 2, 1, and so x of 0, 18 and 10.
        for (const int i : order) {
            x[i] = pen;
            pen += static_cast<float>(line[i].Advance);
        }
        // Reordering would put a mark on the wrong side of its letter. Going upwards lets several
        // marks in a row end up at the same x, since each adds the zero advance of the one before.
        for (size_t i = 1; i < end; ++i) {
            if (line[i].Kind == Role::Glyph && line[i].Advance == 0)
                x[i] = x[i - 1] + static_cast<float>(line[i - 1].Advance);
        }
    }
    // Continues with the spaces and markup at the line's end, or places the whole line when
    // nothing was reordered.
    for (size_t i = reordered ? end : 0; i < line.size(); ++i) {
        x[i] = pen;
        pen += static_cast<float>(line[i].Advance);
    }
    return pen;
}

void AddQuad(std::vector<Vertex>& vertices, const Quad& quad, Vector2 pen, Color32 color)
{
    const Vector2 min = pen + quad.Min;
    const Vector2 max = pen + quad.Max;
    // The upper corners take the larger v, because the atlas stores its rows bottom up.
    vertices.push_back({{min.x, max.y, 0}, color, {quad.UvMin.x, quad.UvMax.y}});
    vertices.push_back({{max.x, max.y, 0}, color, quad.UvMax});
    vertices.push_back({{max.x, min.y, 0}, color, {quad.UvMax.x, quad.UvMin.y}});
    vertices.push_back({{min.x, min.y, 0}, color, quad.UvMin});
}

} // namespace

void TextGenerator::Populate(StringArg text, const TextSettings& settings)
{
    const Ref<Font> font = FontOf(settings);
    // Read before the layout, so that a change of the atlas at any later step of this call is
    // noticed.
    const int version = font->AtlasVersion();
    Emit(LayOut(text, settings, *font, Wraps(settings)), settings, *font);
    // Only now, since a listener may lay out a text of its own.
    if (font->AtlasVersion() != version && Font::AtlasRebuilt)
        Font::AtlasRebuilt(font);
}

void TextGenerator::Emit(const TextLayout& layout, const TextSettings& settings, Font& font)
{
    const std::span<const TextCell> cells = layout.Cells();
    const std::span<const TextLayout::Line> lines = ShownLines(layout, settings);
    // Glyphs of lines that are cut take no room in the atlas.
    PlaceGlyphs(cells.first(lines.back().End), font);
    _vertices.clear();
    _vertices.reserve(cells.size() * 4);
    _characters.clear();
    _lines.clear();

    const int anchor = static_cast<int>(settings.Anchor);
    // The remainder is the column and the quotient the row: 5 gives column 2 and row 1, so 1
    // across and 0.5 down, which is the right edge at middle height.
    const Vector2 alignment = Vector2(anchor % 3, anchor / 3) * 0.5f;
    const Vector2 extents = settings.Extents * settings.ScaleFactor;
    const float left = -extents.x * settings.Pivot.x;
    // The pivot is the origin and y points up. With a height of 100, a pivot of 0.5, a text 40
    // high and an alignment of 0.5, this is 50 - 60 * 0.5 = 20, and the text reaches from 20 to
    // -20.
    const float top =
        std::round(extents.y * (1 - settings.Pivot.y) - (extents.y - lines.back().Bottom()) * alignment.y);

    Vector2 pen(0.0f);
    static std::vector<float> x;
    for (const TextLayout::Line& line : lines) {
        _lines.push_back({static_cast<int>(line.Start), top - line.Top, line.Height});
        // `Width` leaves out the spaces at which a line was wrapped, so they do not shift centred
        // or right-aligned text. Rounding keeps the glyphs on whole pixels.
        const Vector2 start(std::round(left + (extents.x - line.Width) * alignment.x), top - line.Top - line.Ascent);
        const std::span<const TextCell> shown = cells.subspan(line.Start, line.End - line.Start);
        const float width = PlaceCells(shown, layout.HasRightToLeft(), x);
        for (size_t i = 0; i < shown.size(); ++i) {
            const Vector2 at(start.x + x[i], start.y);
            AddQuad(_vertices, QuadOf(shown[i], font), at, shown[i].Color);
            _characters.push_back({{at.x, _lines.back().Top}, static_cast<float>(shown[i].Advance)});
        }
        pen = {start.x + width, start.y};
    }
    // Cut cells collapse to a point after the last shown line, which keeps the vertex count at
    // four per unit.
    for (const TextCell& cell : cells.subspan(lines.back().End))
        AddQuad(_vertices, {}, pen, cell.Color);
    // Fills in the cut cells and the end of the text: with 5 cells of which 3 are shown, it adds 3
    // entries without advance.
    _characters.resize(cells.size() + 1, {{pen.x, _lines.back().Top}});
}

float TextGenerator::GetPreferredWidth(StringArg text, const TextSettings& settings)
{
    float width = 0;
    // The lines belong to the static layout, so they outlast the temporary font reference.
    for (const TextLayout::Line& line : LayOut(text, settings, *FontOf(settings), false).Lines())
        width = std::max(width, line.Width);
    return width;
}

// Counts lines that `Populate` would cut, since nothing is truncated here.
float TextGenerator::GetPreferredHeight(StringArg text, const TextSettings& settings)
{
    return LayOut(text, settings, *FontOf(settings), Wraps(settings)).Lines().back().Bottom();
}

} // namespace Zeph::Engine
