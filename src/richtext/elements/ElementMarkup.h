#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>

namespace Zeph {

/// The names of the labels and of their attributes.
namespace RichTextContentType {
constexpr StringView Null = u"";
constexpr StringView Img = u"img";
constexpr StringView Http = u"http";
constexpr StringView Tab = u"tab";
constexpr StringView Size = u"size";
constexpr StringView Callback = u"callback";
constexpr StringView Param = u"param";
} // namespace RichTextContentType

/// The kind of object that a piece takes from the game's pools. Tab stops and line breaks take none.
enum class RichTextComponentType { Null, Img, Http, Text };

/// Reads texts with the labels `<img=icon/gold size=30,30>`, `<tab 40>` and `<http callback=OnTap
/// param=12>here</http>`. Any thread.
namespace RichTextHelperExtension {

/// The kinds of labels, in the order they are tried.
constexpr std::array TEXTCONTENT_TYPETAB{RichTextContentType::Img, RichTextContentType::Tab, RichTextContentType::Http};

/// A part of a text that has one size and one colour.
struct Segment {
    String Text;
    int FontSize = 0;
    String Color;
};

/// One label, or the plain text between labels.
struct Piece {
    /// The label's name; empty for plain text.
    StringView Type;
    String Text;
    /// Where it begins in its segment.
    int Index = 0;
};

/// Cuts all three at "|". The first size and colour serve the segments that have none of their own.
std::vector<Segment> CutSegments(const String& text, const String& sizes, const String& hexColors);

/// In text order. A label that begins inside another one is no label.
std::vector<Piece> CutPieces(const String& segment);

/// The labels of one kind, in text order.
std::vector<Piece> MatchLabel(const String& text, StringView labelName);

/// Whether the text holds a label.
bool JudgeRichText(const String& text);

/// The name of the first kind of label that `piece` holds; empty when it holds none.
StringView GetRichElementTypeName(const String& piece);
RichTextComponentType GetComponentTypeByContent(StringView type);

/// Empty when the label lacks the property. "http" gives a link's text.
String GetSpecificValueFromLabel(const String& label, StringView propertyName);

constexpr Engine::Vector2 DefaultImageSize{25, 25};

/// Throws an index error for a size of one number, and a format error for one that is no number.
Engine::Vector2 GetImageSize(const String& label);

/// Turns six hexadecimal digits, with or without "#", into "#" and lower-case digits. Throws for anything else.
void CheckHexColor(String& hexColor);

/// The text inside the engine's size and colour tags. `RTE` checks the colour first.
String AddLabel(const String& text, int size, const String& hexColor);
String RTE(const String& text, int size, String hexColor);

inline bool IsSameColor(Engine::Color color1, Engine::Color color2)
{
    return color1 == color2;
}

} // namespace RichTextHelperExtension
} // namespace Zeph
