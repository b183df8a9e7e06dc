#include "richtext/hypertext/UnderlineInfo.h"

#include "engine/canvas/graphics/MeshBuilder.h"
#include "engine/text/TextGenerator.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Zeph {

using namespace Engine;

namespace {

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft, CornerCount };

/// The index of the first character of the line after that of `character`, or `limit` if that is less.
int EndOfLine(const TextGenerator& layout, int character, int limit)
{
    const std::vector<TextGenerator::Line>& lines = layout.Lines();
    const auto next = std::upper_bound(lines.begin(), lines.end(), character,
        [](int index, const TextGenerator::Line& line) { return index < line.StartIndex; });
    return next == lines.end() ? limit : std::min(next->StartIndex, limit);
}

bool BeginsLine(const TextGenerator& layout, int character)
{
    const std::vector<TextGenerator::Line>& lines = layout.Lines();
    return std::any_of(
        lines.begin() + 1, lines.end(), [&](const TextGenerator::Line& line) { return line.StartIndex == character; });
}

/// A space's quad is flat, and so is the point of markup.
bool IsFlat(std::span<const Vertex> quad)
{
    return quad[TopLeft].Position.y == quad[BottomLeft].Position.y;
}

Rect BoundsOf(std::span<const Vertex> quads)
{
    Vector2 min = quads.front().Position;
    Vector2 max = min;
    for (const Vertex& vertex : quads) {
        min = glm::min(min, Vector2(vertex.Position));
        max = glm::max(max, Vector2(vertex.Position));
    }
    return Rect::FromMinMax(min, max);
}

/// From the left: a right-to-left run shows its characters in the other order.
CharVertsInfo CharactersOf(std::span<const Vertex> quads)
{
    static std::vector<std::pair<float, float>> spans;
    spans.clear();
    for (size_t first = 0; first < quads.size(); first += CornerCount)
        spans.emplace_back(quads[first + BottomLeft].Position.x, quads[first + BottomRight].Position.x);
    std::stable_sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CharVertsInfo line;
    for (size_t i = 0; i < spans.size(); ++i) {
        line.lefts.push_back(spans[i].first);
        line.charswidth.push_back((i + 1 < spans.size() ? spans[i + 1].first : spans[i].second) - spans[i].first);
    }
    return line;
}

} // namespace

void UnderlineInfo::ComputeBounds(const MeshBuilder& mesh, const TextGenerator& layout)
{
    boxes.clear();
    charswidth.clear();
    const int end = std::min(endIndex + 1, mesh.VertexCount()) / CornerCount;
    for (int first = startIndex / CornerCount; first < end;) {
        const int next = EndOfLine(layout, first, end);
        int shown = next;
        // A line that wraps ends in the spaces at which it broke, which are neither underlined nor clicked.
        while (BeginsLine(layout, next) && shown - first > 1 &&
            IsFlat(mesh.Vertices().subspan((shown - 1) * CornerCount, CornerCount)))
            --shown;
        const std::span<const Vertex> quads =
            mesh.Vertices().subspan(first * CornerCount, (shown - first) * CornerCount);
        boxes.push_back(BoundsOf(quads));
        charswidth.push_back(CharactersOf(quads));
        first = next;
    }
}

void UnderlineInfo::Draw(MeshBuilder& mesh, std::span<const Vertex, 4> underscore, Vector2 offset) const
{
    if (!show)
        return;
    const float reach = std::max(offset.x, -1.0f);
    const float thickness = underscore[TopRight].Position.y - underscore[BottomRight].Position.y;
    // The glyph's ends are soft, and would leave a gap between any two characters.
    const float middle = (underscore[TopLeft].Uv0.x + underscore[TopRight].Uv0.x) / 2;
    std::array<Vertex, CornerCount> quad;
    for (size_t corner = 0; corner < CornerCount; ++corner)
        quad[corner] = {.Color = color, .Uv0 = {middle, underscore[corner].Uv0.y}};
    const auto addQuad = [&](float left, float right, float top) {
        quad[TopLeft].Position = {left, top, 0};
        quad[TopRight].Position = {right, top, 0};
        quad[BottomRight].Position = {right, top - thickness, 0};
        quad[BottomLeft].Position = {left, top - thickness, 0};
        mesh.AddQuad(quad);
    };

    for (size_t k = 0; k < boxes.size(); ++k) {
        if (boxes[k].width <= 0 || boxes[k].height <= 0)
            continue;
        const CharVertsInfo& line = charswidth[k];
        const float top = boxes[k].y + offset.y;
        const float lineEnd = line.lefts.back() + line.charswidth.back();
        // The pieces of neighbouring characters that meet or overlap are drawn as one quad: where two translucent
        // edges lay over each other, the line would show a mark.
        std::optional<std::pair<float, float>> piece;
        for (size_t j = 0; j < line.lefts.size(); ++j) {
            const float width = line.charswidth[j];
            const float left = std::max(line.lefts[j] - reach * width, line.lefts.front());
            const float right = std::min(line.lefts[j] + (1 + reach) * width, lineEnd);
            if (piece && left <= piece->second) {
                piece->second = std::max(piece->second, right);
                continue;
            }
            if (piece)
                addQuad(piece->first, piece->second, top);
            piece.emplace(left, right);
        }
        if (piece)
            addQuad(piece->first, piece->second, top);
    }
}

} // namespace Zeph
