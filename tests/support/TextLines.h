#pragma once

#include "engine/canvas/graphics/Text.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Zeph::Testing {

/// The top-left and bottom-right corners and the texture's top-left corner of each glyph of one line that draws
/// something, from the left.
using GlyphLine = std::vector<std::tuple<Engine::Vector2, Engine::Vector2, Engine::Vector2>>;

/// The lines of a text's last layout, from the top. Two texts that show the same thing have the same lines.
inline std::vector<GlyphLine> LinesOf(Engine::Text& text)
{
    std::vector<GlyphLine> lines;
    const std::vector<Engine::TextGenerator::Line>& layout = text.Generator().Lines();
    const int count = text.GetMesh().VertexCount() / 4;
    for (size_t i = 0; i < layout.size(); ++i) {
        GlyphLine& line = lines.emplace_back();
        const int end = i + 1 < layout.size() ? layout[i + 1].StartIndex : count;
        for (int glyph = layout[i].StartIndex; glyph < end; ++glyph) {
            const Engine::Vertex& topLeft = text.GetMesh().GetVertex(4 * glyph);
            const Engine::Vector2 bottomRight = text.GetMesh().GetVertex(4 * glyph + 2).Position;
            if (bottomRight.x > topLeft.Position.x && topLeft.Position.y > bottomRight.y)
                line.emplace_back(topLeft.Position, bottomRight, topLeft.Uv0);
        }
        std::sort(
            line.begin(), line.end(), [](const auto& a, const auto& b) { return std::get<0>(a).x < std::get<0>(b).x; });
    }
    return lines;
}

} // namespace Zeph::Testing
