/*
 * Makes the elements of a rich text: one for each character of plain text and links, one for each
 * image or tab. The text is cut into segments of one size and colour, and each segment into
 * pieces. Within a segment the pieces are made grouped by kind and then sorted back into reading
 * order by position. The options supply the objects to build from, the line spacing and the
 * handler for links.
 */
#include "richtext/elements/ElementCreation.h"

#include "base/OrderedDictionary.h"
#include "base/Parse.h"
#include "base/Unicode.h"
#include "engine/canvas/graphics/Image.h"

#include <algorithm>

namespace Zeph::RichTextHelperExtension {

using namespace Engine;

namespace {

/// The character at `index`. The halves of a surrogate pair stay together, since neither has a glyph.
String CharacterAt(const String& text, int index)
{
    // The length is tested before the next unit is read. A half without its partner comes back
    // alone.
    const bool isPair =
        Unicode::IsHighSurrogate(text[index]) && index + 1 < text.Length() && Unicode::IsLowSurrogate(text[index + 1]);
    return text.Substring(index, isPair ? 2 : 1);
}

// Has to agree with the positions that the parsers hand out, or pieces would overlap. Plain text
// "ab", an image and a link reading "cd" start at 0, 2 and 3, and the next piece at 5.
int PositionsOf(const Piece& piece)
{
    if (piece.Type == RichTextContentType::Http)
        return GetSpecificValueFromLabel(piece.Text, RichTextContentType::Http).Length();
    return piece.Type == RichTextContentType::Null ? piece.Text.Length() : 1;
}

/// Makes the elements of one segment.
class SegmentBuilder {
public:
    SegmentBuilder(const Segment& segment, const ElementOptions& options) : _segment(segment), _options(options) {}

    Elements CreateRichElements();

private:
    using Parser = void (SegmentBuilder::*)(const String& piece, int pos);

    static Parser ParserOf(RichTextComponentType kind);
    RichElement& Add(int pos);
    void ParseNormal(const String& text, int pos);
    void ParseImg(const String& label, int pos);
    void ParseTab(const String& label, int pos);
    void ParseHttp(const String& label, int pos);

    // The segment and the options are borrowed, so both must outlive the builder.
    const Segment& _segment;
    const ElementOptions& _options;
    Elements _elements;
};

Elements SegmentBuilder::CreateRichElements()
{
    // The game is asked for its objects kind by kind.
    OrderedDictionary<RichTextComponentType, std::vector<std::pair<String, int>>> piecesByKind;
    int next = 0;
    for (const Piece& piece : CutPieces(_segment.Text)) {
        piecesByKind[GetComponentTypeByContent(piece.Type)].emplace_back(piece.Text, next);
        next += PositionsOf(piece);
    }
    for (const auto& [kind, pieces] : piecesByKind) {
        for (const auto& [text, pos] : pieces)
            (this->*ParserOf(kind))(text, pos);
    }
    // Text "ab", an image and "c" may be made in the order 0, 1, 3, 2; sorting puts the image back
    // before the "c".
    std::sort(
        _elements.begin(), _elements.end(), [](const auto& a, const auto& b) { return a->GetPos() < b->GetPos(); });
    // A member is not moved by a plain return, hence the explicit move. It leaves the builder
    // spent, good for one call.
    return std::move(_elements);
}

SegmentBuilder::Parser SegmentBuilder::ParserOf(RichTextComponentType kind)
{
    switch (kind) {
    case RichTextComponentType::Text:
        return &SegmentBuilder::ParseNormal;
    case RichTextComponentType::Img:
        return &SegmentBuilder::ParseImg;
    case RichTextComponentType::Http:
        return &SegmentBuilder::ParseHttp;
    // Whatever is not text, image or link is read as a tab.
    default:
        return &SegmentBuilder::ParseTab;
    }
}

RichElement& SegmentBuilder::Add(int pos)
{
    // The reference is to the element and not to its slot in the vector, so it stays valid when
    // the vector grows.
    RichElement& element = *_elements.emplace_back(std::make_shared<RichElement>());
    element.SetPos(pos);
    return element;
}

void SegmentBuilder::ParseNormal(const String& text, int pos)
{
    for (int i = 0; i < text.Length();) {
        const String character = CharacterAt(text, i);
        RichElement& element = Add(pos + i);
        // Advanced before the line-feed branch, whose `continue` would otherwise meet the same
        // character forever. A surrogate pair advances it by 2, which leaves a gap in the
        // positions but keeps their order.
        i += character.Length();
        if (character == '\n') {
            element.Create(HelpRichType::HelpSpace);
            // A line feed becomes a spacer without width, as high as the line spacing.
            element.SetDeltaSize({0, _options.LineSpace});
            continue;
        }
        element.Create(_options.Source(RichTextComponentType::Text), "Text");
        element.SetText(character, _options.IsRaycast);
        element.SetTextFontSize(_segment.FontSize);
        element.SetTextColor(_segment.Color);
        // Measured only after the text and font size are set, since the preferred size depends on
        // them.
        element.SetDeltaSize(element.PreferredSize());
        element.SetTextAlignment(TextAnchor::MiddleCenter);
    }
}

void SegmentBuilder::ParseImg(const String& label, int pos)
{
    const Vector2 size = GetImageSize(label);
    RichElement& element = Add(pos);
    element.Create(_options.Source(RichTextComponentType::Img), "Image");
    element.SetSprite(GetSpecificValueFromLabel(label, RichTextContentType::Img), _options.IsRaycast);
    element.SetDeltaSize(size);
    // Keeps a sprite from being stretched when its proportions differ from the size in the label.
    element.GetMe()->GetComponent<Image>()->SetPreserveAspect(true);
}

void SegmentBuilder::ParseTab(const String& label, int pos)
{
    const int width = ParseInt(GetSpecificValueFromLabel(label, RichTextContentType::Tab));
    RichElement& element = Add(pos);
    element.Create(HelpRichType::HelpTab);
    element.SetDeltaSize({width, 0});
}

void SegmentBuilder::ParseHttp(const String& label, int pos)
{
    const String text = GetSpecificValueFromLabel(label, RichTextContentType::Http);
    const String parameter = GetSpecificValueFromLabel(label, RichTextContentType::Param);
    const String callbackName = GetSpecificValueFromLabel(label, RichTextContentType::Callback);
    // An empty link makes no element, and its handler is not called.
    for (int i = 0; i < text.Length();) {
        const String character = CharacterAt(text, i);
        RichElement& element = Add(pos + i);
        i += character.Length();
        element.Create(_options.Source(RichTextComponentType::Http), "Text");
        element.SetHttpText(character);
        element.SetTextFontSize(_segment.FontSize);
        // One unit wider than measured, and as high as the font size: a preferred width of 11 at
        // size 20 gives 12 by 20.
        element.SetDeltaSize({element.PreferredSize().x + 1, _segment.FontSize});
        element.SetTextColor(_segment.Color);
        element.SetHttpUnderlineColor(_segment.Color);
        // Called for each character, with the whole link text each time, so that every element can
        // act for the entire link.
        _options.OnLink(_elements.back(), parameter, text, callbackName);
        element.AutoLayoutHttp();
    }
}

} // namespace

Elements ParseTextAndCreateElements(
    const String& text, const String& sizes, const String& hexColors, const ElementOptions& options)
{
    Elements elements;
    for (const Segment& segment : CutSegments(text, sizes, hexColors)) {
        const Elements made = SegmentBuilder(segment, options).CreateRichElements();
        // Positions start from 0 again in each segment, so the segments are appended in order and
        // the whole must not be sorted by position.
        elements.insert(elements.end(), made.begin(), made.end());
    }
    return elements;
}

} // namespace Zeph::RichTextHelperExtension
