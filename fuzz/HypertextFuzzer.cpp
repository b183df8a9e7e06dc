/*
 * Parses the bytes as rich text, lays out the result and aborts when an emoji or span index does
 * not fit that layout. Spans are then measured and drawn into a mesh that starts as a copy of the
 * layout's vertices, so vertex numbers agree in both.
 */
#include "engine/canvas/graphics/MeshBuilder.h"
#include "engine/text/TextGenerator.h"
#include "richtext/hypertext/HyperTextParser.h"

#include <algorithm>
#include <array>
#include <cstdlib>

using namespace Zeph;

/// No text is refused, and no item of it lies outside the mesh.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const EmojiTable table("\na\t1\t0\n1f600\t2\t1\n31-20e3\t1\t3");
    static HyperTextParser parser;
    parser.ParseText(std::string_view(reinterpret_cast<const char*>(data), size), {24, Engine::Color::White(), &table});

    Engine::TextGenerator layout;
    // Chat lines in right-to-left scripts are shown in the order of the bidirectional algorithm.
    layout.Populate(parser.OutputText, {.Extents = {100, 100}, .Direction = Engine::TextDirection::Auto});
    Engine::MeshBuilder mesh;
    for (const Engine::Vertex& vertex : layout.Vertices())
        mesh.AddVertex(vertex);

    // An emoji's index counts characters of the output text and must land on the '<' there.
    for (const EmojiInfo& item : parser.Emojis) {
        if (item.index >= layout.CharacterCount() || parser.OutputText[item.index] != u'<')
            std::abort();
    }
    const auto draw = [&](UnderlineInfo& span) {
        // Span indices count vertices, four to a character: with 10 characters, endIndex may be 39
        // at most.
        if (span.startIndex < 0 || span.endIndex >= 4 * layout.CharacterCount())
            std::abort();
        span.ComputeBounds(mesh, layout);
        span.Draw(mesh, std::array<Engine::Vertex, 4>(), {0.055f, 1.5f});
    };
    std::for_each(parser.Hrefs.begin(), parser.Hrefs.end(), draw);
    std::for_each(parser.UnderlinedSpans.begin(), parser.UnderlinedSpans.end(), draw);
    return 0;
}
