#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <span>
#include <vector>

namespace Zeph {

namespace Engine {
class MeshBuilder;
class TextGenerator;
struct Vertex;
} // namespace Engine

/// The characters of a span that lie on one line.
struct CharVertsInfo {
    /// For each character, the x of its left edge and the distance to the next one's.
    std::vector<float> lefts;
    std::vector<float> charswidth;
};

/// A stretch of a hypertext that is underlined, can be clicked, or both. Main thread only.
struct UnderlineInfo {
    /// Finds the box and the characters of each line that the span has in `mesh`, which was made from `layout`.
    void ComputeBounds(const Engine::MeshBuilder& mesh, const Engine::TextGenerator& layout);

    /// Adds a line like `underscore` under each line of the span. `offset.x` is the share of its width by which each
    /// character's piece of the line reaches into its neighbours' (a negative one leaves gaps), and `offset.y` the
    /// height of the line's top above the lowest point of the span's line.
    void Draw(Engine::MeshBuilder& mesh, std::span<const Engine::Vertex, 4> underscore, Engine::Vector2 offset) const;

    /// False for a mere hit area.
    bool show = true;
    /// The first and last vertex, with four to every unit of the output text.
    int startIndex = 0;
    int endIndex = 0;
    /// The same counting only the characters that are drawn.
    int reallyStartIndex = 0;
    int reallyEndIndex = 0;
    Engine::Color color;

    /// One of each for every line.
    std::vector<Engine::Rect> boxes;
    std::vector<CharVertsInfo> charswidth;
};

/// A link, or a picture with a url.
struct HrefInfo : UnderlineInfo {
    String url;
};

} // namespace Zeph
