#pragma once

#include "engine/render/Vertex.h"
#include "engine/text/TextSettings.h"

#include <vector>

namespace Zeph::Engine {

class TextLayout;

/// Turns a text into glyph quads. Results are in whole pixels, from the settings' pivot. Main thread only.
///
/// Every UTF-16 unit gets one quad, in text order, with the corners top-left, top-right, bottom-right, bottom-left.
/// A space's quad is flat, on the baseline, and as wide as its advance. Markup, line feeds, the second halves of
/// surrogate pairs and truncated lines get a point at the pen. A quad tag's picture is the quad of its "<", with
/// texture coordinates from 0 to 1.
class TextGenerator {
public:
    struct Character {
        /// The pen's x before the character, and the top of its line.
        Vector2 Cursor;
        float Advance = 0;
    };

    struct Line {
        int StartIndex = 0;
        float Top = 0;
        float Height = 0;
    };

    /// Replaces the results. They address the font's atlas as it is afterwards, and go stale when the font's
    /// `AtlasVersion` changes; that may happen during this call.
    void Populate(StringArg text, const TextSettings& settings);

    /// Drops the results and frees their memory.
    void Release() { *this = {}; }

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// One entry for each UTF-16 unit and a last one for the end of the text.
    const std::vector<Character>& Characters() const { return _characters; }
    int CharacterCount() const { return static_cast<int>(_vertices.size() / 4); }
    /// The lines that are shown: at least one, also for an empty text.
    const std::vector<Line>& Lines() const { return _lines; }

    /// The width, in pixels, of the longest line when nothing is wrapped.
    static float GetPreferredWidth(StringArg text, const TextSettings& settings);

    /// The height, in pixels, of all lines at the settings' width.
    static float GetPreferredHeight(StringArg text, const TextSettings& settings);

private:
    void Emit(const TextLayout& layout, const TextSettings& settings, Font& font);

    std::vector<Vertex> _vertices;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
};

} // namespace Zeph::Engine
