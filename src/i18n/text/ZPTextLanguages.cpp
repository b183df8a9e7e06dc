// The meshes of ZPText for right-to-left texts and German: the engine lays the text out in the order it is given, and
// shows right-to-left lines by the bidirectional algorithm; German quads are then moved.

#include "base/Unicode.h"
#include "i18n/Lang.h"
#include "i18n/arabic/ArabicFixerTool.h"
#include "i18n/arabic/RightToLeft.h"
#include "i18n/text/Pools.h"
#include "i18n/text/ZPText.h"

#include <algorithm>
#include <cmath>

namespace Zeph {

using namespace Engine;

namespace {

enum Corner { TopLeft, TopRight, BottomRight, BottomLeft, CornerCount };

/// The characters from `Start` up to, but without, `End`.
using Run = I18n::TextRun;

std::span<Vertex> Quads(MeshBuilder& mesh, Run run)
{
    return mesh.Vertices().subspan(run.Start * CornerCount, (run.End - run.Start) * CornerCount);
}

/// The middle of the room that the characters of one line take, in pixels, whatever order they are shown in. The spaces
/// at which it broke take none. Nothing for a line of white space.
std::optional<float> LineCentreX(const TextGenerator& layout, StringView text, Run run)
{
    float left = INFINITY;
    float right = -INFINITY;
    for (int i = run.Start; i < run.End && i < static_cast<int>(text.size()); ++i) {
        if (Unicode::IsWhiteSpace(text[i]))
            continue;
        const TextGenerator::Character& character = layout.Characters()[i];
        left = std::min(left, character.Cursor.x);
        right = std::max(right, character.Cursor.x + character.Advance);
    }
    return left <= right ? std::optional((left + right) / 2) : std::nullopt;
}

Vector3 Centre(std::span<const Vertex> quad)
{
    return (quad[TopLeft].Position + quad[BottomRight].Position) / 2.0f;
}

void Move(std::span<Vertex> quads, Vector3 offset)
{
    for (Vertex& vertex : quads)
        vertex.Position += offset;
}

constexpr char16_t NoBreakingSpace = 0x00A0;
constexpr char16_t HinduZero = 0x0660;

/// The digits of a reading order outside tags as the fixer wrote them in the visual order: Hindu ones, if it did.
String WithDigitsOf(const String& visual, String reading)
{
    if (std::none_of(
            visual.begin(), visual.end(), [](char16_t unit) { return unit >= HinduZero && unit <= HinduZero + 9; }))
        return reading;
    bool inTag = false;
    for (int i = 0; i < reading.Length(); ++i) {
        const char16_t unit = reading[i];
        inTag = unit == '<' || (inTag && unit != '>');
        if (!inTag && Unicode::IsAsciiDigit(unit))
            reading[i] = static_cast<char16_t>(HinduZero + (unit - '0'));
    }
    return reading;
}

} // namespace

std::optional<String> ZPText::ReadingOrderOf(const String& text) const
{
    if (!I18n::Lang::IsRight2Left())
        return std::nullopt;
    if (_translation && _translation->Shown == text)
        return _translation->Reading;
    // The component may have given the translation no-break spaces.
    const bool spaced = text.Contains(NoBreakingSpace);
    if (std::optional<String> reading = I18n::Lang::ReadingOrderOf(spaced ? text.Replace(NoBreakingSpace, ' ') : text))
        return spaced ? reading->Replace(' ', NoBreakingSpace) : *reading;
    if (Rtlform::ArabicFixerTool::IsShaped(text))
        return I18n::ToReadingOrder(text, SupportRichText(), *I18n::ListPool<Run>());
    return std::nullopt;
}

std::optional<ZPText::LaidOut> ZPText::InReadingOrder(const String& text, bool translations) const
{
    if (!Unicode::HasRightToLeft(text))
        return std::nullopt;
    if (std::optional<String> reading = translations ? ReadingOrderOf(text) : std::nullopt)
        return LaidOut{Rtlform::ArabicFixerTool::Join(WithDigitsOf(text, *reading)), TextDirection::RightToLeft};
    const bool rightToLeft = IsArabicMix || I18n::Lang::IsRight2Left();
    return LaidOut{
        Rtlform::ArabicFixerTool::Join(text), rightToLeft ? TextDirection::RightToLeft : TextDirection::Auto};
}

String ZPText::MeasuredText() const
{
    // What the mesh lays out, so that a layout makes room for the lines as they are shown.
    const String& text = ShownText();
    if (std::optional<LaidOut> laidOut = InReadingOrder(text, true))
        return std::move(laidOut->Text);
    return I18n::Lang::CurrentLangCode() == u"de" ? text.Replace('-', ' ') : text;
}

void ZPText::OnPopulateMeshByLanguages(const String& text, MeshBuilder& toFill)
{
    if (const std::optional<LaidOut> laidOut = InReadingOrder(text, true)) {
        PopulateMeshFrom(laidOut->Text, toFill, laidOut->Direction);
        if (ArabicAlignRight)
            AlignRight(laidOut->Text, toFill);
    } else if (I18n::Lang::CurrentLangCode() == u"de" && text.Contains('-')) {
        OnPopulateMeshGerman(text, toFill);
    } else {
        PopulateMeshFrom(text, toFill);
    }
}

void ZPText::AlignRight(const String& text, MeshBuilder& toFill)
{
    const int glyphCount = toFill.VertexCount() / CornerCount;
    const std::vector<TextGenerator::Line>& lines = Generator().Lines();
    const float axis = GetRect().Center().x;
    for (size_t i = 0; i < lines.size() && lines[i].StartIndex < glyphCount; ++i) {
        const Run line{lines[i].StartIndex, i + 1 < lines.size() ? lines[i + 1].StartIndex : glyphCount};
        if (const std::optional<float> centre = LineCentreX(Generator(), text.View(), line))
            Move(Quads(toFill, line), {2 * (axis - *centre / PixelsPerUnit()), 0, 0});
    }
}

void ZPText::OnPopulateMeshGerman(const String& text, MeshBuilder& toFill)
{
    // The layout breaks lines at spaces, so the places come from a copy with spaces and the pictures from the text.
    const I18n::ListPool<Vertex> spaced;
    PopulateMeshFrom(text.Replace('-', ' '), toFill);
    spaced->assign(toFill.Vertices().begin(), toFill.Vertices().end());
    PopulateMeshFrom(text, toFill);

    const Vector3 lift(0, 0.4f * static_cast<float>(FontSize()), 0);
    for (int i = 0; i < text.Length(); ++i) {
        const std::span<Vertex> quad = Quads(toFill, {i, i + 1});
        const auto place = std::span(*spaced).subspan(i * CornerCount, CornerCount);
        if (text[i] == '-') {
            Move(quad, Centre(place) + lift - Centre(quad));
            continue;
        }
        for (int corner = 0; corner < CornerCount; ++corner)
            quad[corner].Position = place[corner].Position;
    }
}

} // namespace Zeph
