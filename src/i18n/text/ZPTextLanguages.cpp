// The meshes of ZPText for Arabic and German: the engine lays the text out, and its quads are then moved.

#include "i18n/Lang.h"
#include "i18n/arabic/ArabicFixerTool.h"
#include "i18n/arabic/RightToLeft.h"
#include "i18n/text/Pools.h"
#include "i18n/text/ZPText.h"

#include <algorithm>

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

/// The middle of the room that some characters of one line take, in pixels. That of their pictures would not do:
/// mirrored around it, letters that must touch would come apart.
float CentreX(const TextGenerator& layout, Run run)
{
    const TextGenerator::Character& last = layout.Characters()[run.End - 1];
    return (layout.Characters()[run.Start].Cursor.x + last.Cursor.x + last.Advance) / 2;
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

/// Removes the ignoreRTL tags, and lists the runs of the result that keep their left-to-right order.
void FindLeftToRightRuns(const String& text, String& result, std::vector<Run>& runs)
{
    static const Regex pattern(R"(<ignoreRTL>(?<val>.*)<\/ignoreRTL>|(?<val>((?! )[\[\(<\{]?)"
                               R"(([:]?[^\p{P}\s\u0600-\u06FF\u0750-\u077F\uFB50-\uFDFF\uFE70-\uFEFF]|)"
                               R"([ %#\+\-\*/=,\.\uff0c\u3001])[\]\)>\}]?)+))");
    int copied = 0;
    for (const RegexMatch& match : pattern.Matches(text)) {
        result += text.View().substr(copied, match.Index - copied);
        const String& shown = match.Group("val").Value;
        runs.push_back({result.Length(), result.Length() + shown.Length()});
        result += shown;
        copied = match.Index + match.Length;
    }
    result += text.View().substr(copied);
}

/// The text that the Arabic mesh has the engine lay out.
String ShapedForLayout(const String& text)
{
    String shaped;
    std::vector<Run> runs;
    FindLeftToRightRuns(Rtlform::ArabicFixerTool::FixCustom(text), shaped, runs);
    return shaped;
}

} // namespace

ZPText::Script ZPText::ScriptOf(const String& text) const
{
    const String language = I18n::Lang::CurrentLangCode();
    if ((IsArabicMix || language == u"ar") && Rtlform::ArabicFixerTool::HasArabic(text)) {
        // A right-to-left translation is in visual order already, and mirroring would turn it back.
        const bool isTranslation = I18n::Lang::IsRight2Left() && Rtlform::ArabicFixerTool::IsShaped(text);
        return isTranslation ? Script::Translation : Script::Arabic;
    }
    return language == u"de" && text.Contains('-') ? Script::German : Script::Plain;
}

String ZPText::MeasuredText() const
{
    // What the mesh lays out, so that a layout makes room for the lines as they are shown.
    const String& text = ShownText();
    switch (ScriptOf(text)) {
    case Script::Arabic:
        return ShapedForLayout(text);
    case Script::German:
        return text.Replace('-', ' ');
    case Script::Translation:
        if (!IsWrapped(text))
            return text;
        if (IsOwnTranslation(text))
            return ShapedForLayout(_translation->Reading);
        return I18n::ToReadingOrder(text, SupportRichText(), *I18n::ListPool<Run>());
    case Script::Plain:
        break;
    }
    return text;
}

void ZPText::OnPopulateMeshByLanguages(const String& text, MeshBuilder& toFill)
{
    switch (ScriptOf(text)) {
    case Script::Arabic:
        return OnPopulateMeshArabic(text, toFill);
    case Script::German:
        return OnPopulateMeshGerman(text, toFill);
    case Script::Translation:
        return OnPopulateMeshTranslation(text, toFill);
    case Script::Plain:
        return PopulateMeshFrom(text, toFill);
    }
}

void ZPText::OnPopulateMeshTranslation(const String& text, MeshBuilder& toFill)
{
    // A line in visual order is right as long as it fits. Wrapped, it would read from its last line, so it is then laid
    // out from its reading order, as any other Arabic text: that of the translation that this component made, or the
    // one that undoes the turning of a text that arrived translated, such as a dialog's.
    if (!IsWrapped(text)) {
        PopulateMeshFrom(text, toFill);
    } else if (IsOwnTranslation(text)) {
        OnPopulateMeshArabic(_translation->Reading, toFill);
    } else {
        const I18n::ListPool<Run> runs;
        MirrorLines(I18n::ToReadingOrder(text, SupportRichText(), *runs), *runs, toFill);
    }
}

bool ZPText::IsOwnTranslation(const String& text) const
{
    return _translation && _translation->Shown == text;
}

bool ZPText::IsWrapped(const String& text) const
{
    // Lines that do not fit in height are left out of a layout, but they may wrap too.
    TextSettings settings = GetGenerationSettings(GetRect().Size());
    settings.VerticalOverflow = VerticalWrapMode::Overflow;
    static TextGenerator layout;
    layout.Populate(text, settings);
    const std::vector<TextGenerator::Line>& lines = layout.Lines();
    return std::any_of(lines.begin() + 1, lines.end(),
        [&](const TextGenerator::Line& line) { return line.StartIndex > 0 && text[line.StartIndex - 1] != '\n'; });
}

void ZPText::OnPopulateMeshArabic(const String& text, MeshBuilder& toFill)
{
    const I18n::StringBuilderPool shaped;
    const I18n::ListPool<Run> runs;
    FindLeftToRightRuns(Rtlform::ArabicFixerTool::FixCustom(text), *shaped, *runs);
    MirrorLines(*shaped, *runs, toFill);
}

void ZPText::MirrorLines(const String& shaped, const std::vector<I18n::TextRun>& runs, MeshBuilder& toFill)
{
    PopulateMeshFrom(shaped, toFill);

    const int glyphCount = toFill.VertexCount() / CornerCount;
    const std::vector<TextGenerator::Line>& lines = Generator().Lines();
    const auto centreOf = [&](Run characters) { return CentreX(Generator(), characters) / PixelsPerUnit(); };
    auto run = runs.begin();
    for (size_t i = 0; i < lines.size() && lines[i].StartIndex < glyphCount; ++i) {
        const Run line{lines[i].StartIndex, i + 1 < lines.size() ? lines[i + 1].StartIndex : glyphCount};
        const float axis = ArabicAlignRight ? GetRect().Center().x : centreOf(line);
        // Each piece is one glyph, or as much of a run as lies on this line.
        for (Run piece{line.Start, line.Start}; piece.Start < line.End; piece.Start = piece.End) {
            while (run != runs.end() && run->End <= piece.Start)
                ++run;
            const bool inRun = run != runs.end() && run->Start <= piece.Start;
            piece.End = inRun ? std::min(run->End, line.End) : piece.Start + 1;
            Move(Quads(toFill, piece), {2 * (axis - centreOf(piece)), 0, 0});
        }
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
