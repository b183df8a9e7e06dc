/*
 * Finds the labels in a text with regular expressions and cuts the text into segments and pieces,
 * from which elements can be made. A text is first cut at "|" into segments with a size and colour
 * each, and a segment is then cut into labels and the plain text between them. A label stays a raw
 * string, and its attributes are read from it on demand. The rest wraps plain text in the engine's
 * colour and size tags once the colour is checked.
 */
#include "richtext/elements/ElementMarkup.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Regex.h"

#include <algorithm>

namespace Zeph::RichTextHelperExtension {

using namespace RichTextContentType;

namespace {

struct NamedExpression {
    StringView Name;
    Regex Expression;
};

template <size_t Count>
const Regex* Named(const NamedExpression (&expressions)[Count], StringView name)
{
    for (const NamedExpression& entry : expressions) {
        if (entry.Name == name)
            return &entry.Expression;
    }
    return nullptr;
}

// Every name in `TEXTCONTENT_TYPETAB` needs an entry here, because callers use the result for
// those names without a null check.
const Regex* LabelExpression(StringView name)
{
    // A link's attributes and text may hold no "/", which keeps a match from running past the
    // first closing tag into the next link. An image's attributes may hold no ".", so `size=1.5`
    // makes the whole label plain text.
    static const NamedExpression labels[] = {
        {Img, Regex(R"(<img\s*=\s*[\w/.]+[\s\w=,]*>)")},
        {Tab, Regex(R"(<tab\s*[0-9]+>)")},
        {Http, Regex(R"(<http[^/]+>[^/]+</http>)")},
    };
    return Named(labels, name);
}

/// Group 1 is the value.
const Regex* PropertyExpression(StringView name)
{
    static const NamedExpression properties[] = {
        {Img, Regex(R"(img\s*=\s*([\w/.]+))")},
        {Size, Regex(R"(size\s*=\s*([0-9,]+))")},
        {Tab, Regex(R"(tab\s*([0-9]+))")},
        {Http, Regex(R"(>([^/]+)</http>)")},
        {Callback, Regex(R"(callback\s*=\s*([#a-zA-Z0-9._]+))")},
        {Param, Regex(R"(param\s*=\s*([#a-zA-Z0-9._]+))")},
    };
    return Named(properties, name);
}

// `entries` must not be empty.
const String& EntryOrFirst(const std::vector<String>& entries, size_t index)
{
    return entries[index < entries.size() ? index : 0];
}

} // namespace

std::vector<Segment> CutSegments(const String& text, const String& sizes, const String& hexColors)
{
    const std::vector<String> sizeList = sizes.Split('|');
    const std::vector<String> colorList = hexColors.Split('|');
    std::vector<Segment> segments;
    // The number of segments so far is the index of the current part. For "a|b|c" with sizes
    // "20|30", the third part finds no third size and gets 20.
    for (String& part : text.Split('|')) {
        const size_t index = segments.size();
        segments.push_back({std::move(part), ParseInt(EntryOrFirst(sizeList, index)), EntryOrFirst(colorList, index)});
    }
    return segments;
}

std::vector<Piece> CutPieces(const String& segment)
{
    std::vector<Piece> labels;
    for (const StringView name : TEXTCONTENT_TYPETAB) {
        std::vector<Piece> found = MatchLabel(segment, name);
        const auto added =
            labels.insert(labels.end(), std::move_iterator(found.begin()), std::move_iterator(found.end()));
        // The merge needs both halves sorted by index. `MatchLabel` returns its labels in text
        // order, and `labels` stays sorted from one round to the next.
        std::inplace_merge(
            labels.begin(), added, labels.end(), [](const Piece& a, const Piece& b) { return a.Index < b.Index; });
    }

    // The pieces cover the segment without gaps or overlaps: "ab<tab 40>c" gives "ab" at 0, the
    // label at 2 and "c" at 10.
    std::vector<Piece> pieces;
    int end = 0;
    for (Piece& label : labels) {
        if (label.Index < end)
            continue;
        if (label.Index > end)
            pieces.push_back({Null, segment.Substring(end, label.Index - end), end});
        end = label.Index + label.Text.Length();
        pieces.push_back(std::move(label));
    }
    // An empty segment still gives one empty plain piece, so the result is never empty.
    if (end < segment.Length() || pieces.empty())
        pieces.push_back({Null, segment.Substring(end), end});
    return pieces;
}

std::vector<Piece> MatchLabel(const String& text, StringView labelName)
{
    // The pieces name their kind by the constant, which outlives the argument.
    const auto name = std::find(TEXTCONTENT_TYPETAB.begin(), TEXTCONTENT_TYPETAB.end(), labelName);
    if (name == TEXTCONTENT_TYPETAB.end())
        return {};
    std::vector<Piece> labels;
    for (RegexMatch& match : LabelExpression(*name)->Matches(text))
        labels.push_back({*name, std::move(match.Value), match.Index});
    return labels;
}

bool JudgeRichText(const String& text)
{
    return GetRichElementTypeName(text) != Null;
}

StringView GetRichElementTypeName(const String& piece)
{
    // The order of the table decides, not the place in the text: "<tab 40><img=a>" gives "img".
    for (const StringView name : TEXTCONTENT_TYPETAB) {
        if (LabelExpression(name)->IsMatch(piece))
            return name;
    }
    return Null;
}

RichTextComponentType GetComponentTypeByContent(StringView type)
{
    if (type == Http)
        return RichTextComponentType::Http;
    if (type == Img)
        return RichTextComponentType::Img;
    return type == Null ? RichTextComponentType::Text : RichTextComponentType::Null;
}

// The expressions are not anchored, so the first match anywhere in the label counts. An unknown
// property name gives an empty string too.
String GetSpecificValueFromLabel(const String& label, StringView propertyName)
{
    const Regex* expression = PropertyExpression(propertyName);
    return expression ? expression->Match(label).Group(1).Value : String();
}

Engine::Vector2 GetImageSize(const String& label)
{
    const String size = GetSpecificValueFromLabel(label, Size);
    if (size.IsEmpty())
        return DefaultImageSize;
    const std::vector<String> values = size.Split(',');
    return {ParseFloat(values[0]), ParseFloat(At(values, 1))};
}

void CheckHexColor(String& hexColor)
{
    // The expression knows only lower-case letters, so the colour must be lowered before the test.
    // `\z` matches at the very end only and so refuses a trailing line break.
    static const Regex color(R"(^#?[0-9a-f]{6}\z)");
    if (hexColor.IsEmpty())
        throw Error("传入的颜色不能为空");
    hexColor = hexColor.ToLower();
    if (!color.IsMatch(hexColor))
        throw Error("传入的颜色格式不对");
    if (!hexColor.StartsWith('#'))
        hexColor = "#" + hexColor;
}

String AddLabel(const String& text, int size, const String& hexColor)
{
    return Format("<color={0}><size={1}>{2}</size></color>", hexColor, size, text);
}

// The colour is taken by value because the check rewrites it: "FF8800" goes into the tag as
// "#ff8800".
String RTE(const String& text, int size, String hexColor)
{
    CheckHexColor(hexColor);
    return AddLabel(text, size, hexColor);
}

} // namespace Zeph::RichTextHelperExtension
