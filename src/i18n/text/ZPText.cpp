/*
 * Shows a text that can translate itself, colour or underline spans and report clicks on them.
 * SetVerticesDirty rebuilds the spans from the raw text, OnPopulateMesh gives them boxes from the
 * new mesh, and OnPointerClick tests those boxes. The spans are shared state: their vertex indices
 * fit only the text that they were computed from.
 */
#include "i18n/text/ZPText.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Unicode.h"
#include "i18n/Lang.h"
#include "i18n/arabic/ArabicFixerTool.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr char16_t NoBreakingSpace = 0x00A0;

/// The last "[x,y]" of a span's text if it lies on the map, otherwise the origin.
Vector2 CoordinateIn(const String& text)
{
    static const Regex coordinate(R"(\[([0-9]+),([0-9]+)\])", RegexOptions::Singleline);
    const std::vector<RegexMatch> matches = coordinate.Matches(text);
    if (matches.empty())
        return Vector2(0.0f);
    constexpr int MapSize = I18n::CoordInfo::MapSize;
    // The digits are not limited in number, so one that cannot be parsed becomes MapSize and fails
    // the range test, which gives the origin.
    const int x = TryParseInt(matches.back().Group(1).Value).value_or(MapSize);
    const int y = TryParseInt(matches.back().Group(2).Value).value_or(MapSize);
    return x < MapSize && y < MapSize ? Vector2(x, y) : Vector2(0.0f);
}

} // namespace

void ZPText::Translate()
{
    if (!Localize)
        return;
    const String term = GetTerm();
    SetRawText(I18n::Lang::Get(term));
    _translation.reset();
    // Keeps the shown text beside its reading-order version, so that later code can tell by
    // comparison whether the raw text is still this translation.
    if (I18n::Lang::IsRight2Left() && Unicode::HasRightToLeft(RawText()))
        _translation = Translation{RawText(), I18n::Lang::GetInReadingOrder(term)};
}

// Turns a typed backslash sequence into the real newline or tab before the lookup. With the term
// "quit", a Ver of 2 gives "quit_2" and a Ver of 3 gives "quit_[3]_".
String ZPText::GetTerm() const
{
    String term = RawText().Replace("\\n", "\n").Replace("\\t", "\t");
    if (term.IsEmpty() || Ver.IsEmpty())
        return term;
    return Format(Ver == "2" ? "{0}_{1}" : "{0}_[{1}]_", term, Ver);
}

String ZPText::GetCoordOutputText(const String& outputText)
{
    // Either bracket may be missing, and MarkCoordinates then adds it: 12,34 becomes [12,34]. At
    // most three digits match, so parsing them cannot overflow.
    static const Regex coordinates(
        R"((\[\u0007?)?([0-9]{1,3})[,\.\uff0c\u3001]([0-9]{1,3})(\])?)", RegexOptions::Singleline);
    return I18n::MarkCoordinates(outputText, coordinates, CoordColor, _coordInfos);
}

// Returns the text unchanged and only records spans. Each covers the whole match, tags included,
// because the vertex indices count the characters of the tags as well.
String ZPText::GetUnderlineOutputText(const String& outputText)
{
    static const Regex underlines(
        R"(<color=([^>\n\s]+)>(.*?)(</color>))", RegexOptions::Singleline | RegexOptions::IgnoreCase);
    _coordInfos.clear();
    for (const RegexMatch& match : underlines.Matches(outputText)) {
        _coordInfos.push_back({.StartIndex = 4 * match.Index,
            .EndIndex = 4 * (match.Index + match.Length) - 1,
            .Coord = CoordinateIn(match.Group(2).Value),
            .Color = match.Group(1).Value});
    }
    return outputText;
}

void ZPText::SetVerticesDirty()
{
    Text::SetVerticesDirty();
    // Old spans would point at other characters of a changed text, so they go even when neither
    // mode is on. Coordinates win when both are.
    _coordInfos.clear();
    _outputText.Clear();
    if (ShowCoord)
        _outputText = GetCoordOutputText(RawText());
    else if (ShowUnderline)
        _outputText = GetUnderlineOutputText(RawText());
}

void ZPText::OnPointerClick(PointerEventData& data)
{
    if (!ShowCoord && !ShowUnderline) {
        PassEvent(data, &IPointerClickHandler::OnPointerClick);
        return;
    }
    const std::optional<Vector2> coordinate = I18n::ClickedCoordinate(*this, _coordInfos, data);
    // An underlined span without a coordinate on the map reports the origin.
    if (coordinate && _CoordCallback)
        _CoordCallback(*coordinate);
}

void ZPText::Awake()
{
    Text::Awake();
    Translate();
    if (NonBreakingSpace)
        VerticesDirtied += [this] { OnTextChange(); };
}

void ZPText::OnEnable()
{
    // Going through the property lets a subclass that overrides it see the text on every enable.
    const String text = RawText();
    SetRawText(" ");
    TextOnEnable();
    SetText(text);
}

void ZPText::OnDisable()
{
    Text::OnDisable();
    Generator().Release();
    ReleaseMesh();
}

void ZPText::OnTextChange()
{
    // Also ends the round that the change below may start through the dirty event, as no plain
    // space is left by then.
    if (!RawText().Contains(' '))
        return;
    // Both versions change along with the raw text; otherwise the shown one would stop matching it
    // and the link to the reading order would be lost.
    if (_translation && _translation->Shown == RawText())
        _translation = Translation{
            _translation->Shown.Replace(' ', NoBreakingSpace), _translation->Reading.Replace(' ', NoBreakingSpace)};
    SetRawText(RawText().Replace(' ', NoBreakingSpace));
}

void ZPText::OnPopulateMesh(MeshBuilder& mesh)
{
    // The mesh has to be filled first, since the boxes are measured on its vertices, and
    // underlines come last because they are drawn from the boxes.
    OnPopulateMeshByLanguages(ShownText(), mesh);
    for (CoordInfo& span : _coordInfos)
        FindBoxes(span, mesh.Vertices());
    if (!ShowCoord && !_coordInfos.empty())
        AddUnderlines(mesh);
}

// Builds one box for each line that the span covers. A span that begins beyond the mesh gets none,
// so it can be neither clicked nor underlined.
void ZPText::FindBoxes(CoordInfo& span, std::span<const Vertex> vertices) const
{
    span.Boxes.clear();
    const int count = static_cast<int>(vertices.size());
    if (span.StartIndex >= count)
        return;
    Vector2 min = vertices[span.StartIndex].Position;
    Vector2 max = min;
    const auto closeBox = [&] { span.Boxes.push_back({min.x, min.y, max.x - min.x, max.y - min.y}); };
    for (int i = span.StartIndex + 1; i < span.EndIndex && i < count; ++i) {
        const Vector2 point = vertices[i].Position;
        if (i % 4 != 0) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        } else if (std::abs(vertices[i + 3].Position.y - min.y) > static_cast<float>(FontSize()) / 2) {
            closeBox();
            min = max = point;
        }
    }
    closeBox();
}

void ZPText::AddUnderlines(MeshBuilder& mesh) const
{
    // The middle of a full block is the one texel of the atlas that is sure to be opaque.
    TextGenerator block;
    block.Populate(u"\u2588", GetGenerationSettings(Vector2(0.0f)));
    // Corners 0 and 2 lie opposite each other, so their mean is the centre of the block.
    const Vector2 solid = (block.Vertices()[0].Uv0 + block.Vertices()[2].Uv0) / 2.0f;
    // Size 28 gives a thickness of 2; size 10 would give 0.71, which is raised to one pixel, or 1
    // unit at one pixel per unit.
    const float thickness = std::max(static_cast<float>(FontSize()) / 14, 1 / PixelsPerUnit());

    for (const CoordInfo& span : _coordInfos) {
        Color color = Color::TryParseHtml(span.Color).value_or(GetColor());
        // Multiplying the alphas lets an underline fade together with its text.
        color.a *= GetColor().a;
        for (const Rect& box : span.Boxes)
            mesh.AddRect({box.x, box.y - 2 * thickness, box.width, thickness}, color, Vector4(solid, solid));
    }
}

} // namespace Zeph
