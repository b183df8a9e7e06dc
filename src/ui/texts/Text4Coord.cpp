/*
 * Keeps a marked-up copy of the text along with the spans of its coordinates. Dirtying the
 * vertices rebuilds both, building the mesh draws the copy and measures the spans, and a click is
 * looked up among them.
 */
#include "ui/texts/Text4Coord.h"

namespace Zeph {

using namespace Engine;

namespace {

// Gives a span one box for each line it covers: vertices at x 10, 20 and 5 make a box from 10 to
// 20 and open another at 5.
void FindBoxes(I18n::CoordInfo& span, const MeshBuilder& mesh)
{
    span.Boxes.clear();
    // `EndIndex` is exclusive, and is capped because the mesh may hold fewer vertices than the
    // span asks for.
    for (int i = span.StartIndex; i < std::min(span.EndIndex, mesh.VertexCount()); ++i) {
        const Vector2 point = mesh.GetVertex(i).Position;
        // A vertex to the left of the box is on the next line.
        if (span.Boxes.empty() || point.x < span.Boxes.back().x)
            span.Boxes.push_back({point.x, point.y, 0, 0});
        Rect& box = span.Boxes.back();
        box = Rect::FromMinMax(glm::min(box.Min(), point), glm::max(box.Max(), point));
    }
}

} // namespace

String Text4Coord::GetOutputText(const String& text)
{
    // Takes 12,34 as well as [12.34]; the two escapes are the full-width and the ideographic
    // comma.
    static const Regex pattern(R"((\[)?([0-9]{1,3})[,\.\uff0c\u3001]([0-9]{1,3})(\])?)", RegexOptions::Singleline);
    return I18n::MarkCoordinates(text, pattern, CoordColor, _coordInfos);
}

void Text4Coord::SetVerticesDirty()
{
    Text::SetVerticesDirty();
    _outputText = GetOutputText(GetText());
}

void Text4Coord::OnPointerClick(PointerEventData& data)
{
    const std::optional<Vector2> coord = I18n::ClickedCoordinate(*this, _coordInfos, data);
    if (coord && _CoordCallback)
        _CoordCallback(*coord);
}

void Text4Coord::OnPopulateMesh(MeshBuilder& mesh)
{
    PopulateMeshFrom(_outputText, mesh);
    for (CoordInfo& span : _coordInfos)
        FindBoxes(span, mesh);
}

} // namespace Zeph
