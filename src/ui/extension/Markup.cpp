/*
 * Turns plain text into hypertext items and rich-text tags, and does the same to a piece of a
 * longer text. The ToRichText functions end in Tagged, while links and underlines go to
 * HyperTextFormat with their colour first passed through FormatHTMLColor. Overloads that take a
 * Color turn it into hexadecimal digits and call their string twin, so the "#" is added in one
 * place. The Replace functions hand their To counterpart to ReplacePiece as the wrapper. Nothing
 * is kept between calls.
 */
#include "ui/extension/Markup.h"

#include "base/Format.h"

namespace Zeph::UguiExtension {

using Engine::Color;

namespace {

// An empty colour stays empty rather than becoming a lone "#", so callers can still tell that none
// was given; "FF0000" becomes "#FF0000".
String FormatHTMLColor(const String& htmlColor)
{
    return htmlColor.IsEmpty() || htmlColor.StartsWith('#') ? htmlColor : "#" + htmlColor;
}

// The value goes into the opening tag only: "Hi" with "size" and "20" gives "<size=20>Hi</size>",
// and without a value "b" gives "<b>Hi</b>".
String Tagged(const String& content, const String& tag, const String& value = {})
{
    return content.IsEmpty() ? content
                             : Format("<{0}{1}>{2}</{0}>", tag, value.IsEmpty() ? value : "=" + value, content);
}

template <class Wrap>
String ReplacePiece(const String& content, int startIndex, int length, Wrap wrap)
{
    // Leaves before Substring, so with empty content the range is not looked at.
    if (content.IsEmpty())
        return content;
    const String piece = content.Substring(startIndex, length);
    // The range only picks the piece to look for: making (0, 1) of "abab" bold gives
    // "<b>a</b>b<b>a</b>b".
    return content.Replace(piece, wrap(piece));
}

} // namespace

String ToHyperTextLink(const String& content, const String& transfer, const String& htmlColor)
{
    // GetLink takes the colour before the transfer text, the reverse of this function's own order.
    // Both are strings, so the compiler would not notice a swap.
    return HyperTextFormat::GetLink(content, FormatHTMLColor(htmlColor), transfer);
}

String ToHyperTextLink(const String& content, Color color, const String& transfer)
{
    return ToHyperTextLink(content, transfer, RGB_TO_HTML(color));
}

String ToHyperTextUnderLine(const String& content, const String& htmlColor)
{
    return HyperTextFormat::GetUnderLine(content, FormatHTMLColor(htmlColor));
}

String ToHyperTextUnderLine(const String& content, Color color)
{
    return ToHyperTextUnderLine(content, RGB_TO_HTML(color));
}

String ToRichTextColor(const String& content, const String& colorName)
{
    // Without this test an empty name would reach Tagged as an empty value and give a bare
    // "<color>" tag.
    return colorName.IsEmpty() ? content : Tagged(content, "color", FormatHTMLColor(colorName));
}

String ToRichTextColor(const String& content, Color color)
{
    return ToRichTextColor(content, RGB_TO_HTML(color));
}

String ToRichTextSize(const String& content, int size)
{
    return Tagged(content, "size", ToString(size));
}

String ToRichTextBold(const String& content)
{
    return Tagged(content, "b");
}

String ToRichTextItalic(const String& content)
{
    return Tagged(content, "i");
}

String ReplaceHyperTextLink(
    const String& content, int startIndex, int length, const String& colorName, const String& transfer)
{
    return ReplacePiece(
        content, startIndex, length, [&](const String& piece) { return ToHyperTextLink(piece, transfer, colorName); });
}

String ReplaceHyperTextLink(const String& content, int startIndex, int length, Color color, const String& transfer)
{
    return ReplaceHyperTextLink(content, startIndex, length, RGB_TO_HTML(color), transfer);
}

String ReplaceRichTextColor(const String& content, int startIndex, int length, const String& colorName)
{
    return ReplacePiece(
        content, startIndex, length, [&](const String& piece) { return ToRichTextColor(piece, colorName); });
}

String ReplaceRichTextColor(const String& content, int startIndex, int length, Color color)
{
    return ReplaceRichTextColor(content, startIndex, length, RGB_TO_HTML(color));
}

String ReplaceRichTextSize(const String& content, int startIndex, int length, int size)
{
    return ReplacePiece(content, startIndex, length, [&](const String& piece) { return ToRichTextSize(piece, size); });
}

String ReplaceRichTextBold(const String& content, int startIndex, int length)
{
    return ReplacePiece(content, startIndex, length, ToRichTextBold);
}

String ReplaceRichTextItalic(const String& content, int startIndex, int length)
{
    return ReplacePiece(content, startIndex, length, ToRichTextItalic);
}

String RGB_TO_HTML(Color color)
{
    // Keeps the first six digits of the RGBA text, which leaves out the alpha digits behind them.
    return RGBA_TO_HTML(color).Substring(0, 6);
}

String RGBA_TO_HTML(Color color)
{
    return color.ToHtml();
}

bool HTML_TRY_TO_RGB(const String& html, Color& color)
{
    const std::optional<Color> parsed = Color::TryParseHtml(html);
    // The output is written on failure too, so a caller that wants to keep its old colour must
    // hold a copy.
    color = parsed.value_or(Color::White());
    return parsed.has_value();
}

} // namespace Zeph::UguiExtension
