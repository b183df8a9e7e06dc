/*
 * Spreads letters by moving the vertices of each along x, by the spacing times its place in the
 * line.
 */
#include "ui/texts/TextSpace.h"

#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/graphics/Text.h"

namespace Zeph {

using namespace Engine;

void TextSpace::ModifyMesh(MeshBuilder& mesh)
{
    if (!IsActive() || mesh.VertexCount() == 0)
        return;
    if (const Ref<Outline> outline = GetComponent<Outline>())
        outline->SetEnabled(false);
    const Ref<Text> text = GetComponent<Text>();
    if (!text)
        return;

    // An earlier effect may have left the mesh in stream form.
    const size_t perCharacter = mesh.Indices().size() == mesh.Vertices().size() ? 6 : 4;
    // Walks the mesh's vertices in step with the UTF-16 units of the text; the shifts are written
    // in place.
    std::span<Vertex> rest = mesh.Vertices();
    float column = 0;
    for (const char16_t unit : text->GetText()) {
        if (rest.size() < perCharacter)
            break;
        // With a spacing of 2, the letters of "abc" move by 0, 2 and 4.
        for (Vertex& vertex : rest.first(perCharacter))
            vertex.Position.x += _textSpacing * column;
        rest = rest.subspan(perCharacter);
        // The line feed uses up its own share of vertices, and the unit after it starts at column
        // 0.
        column = unit == '\n' ? 0 : column + 1;
    }
}

} // namespace Zeph
